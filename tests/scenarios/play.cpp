// Plays a scenario through a driver and describes the first expectation that does not hold.
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <system_error>
#include <utility>

#include "convert/decimal_text.h"
#include "tests/scenarios/scenario.h"
#include "ui/program_windows.h"

namespace scenarios {
namespace {

// The window number indexes ProgramWindows() unchecked, so a step must name a window that is in
// that list.
const toolkit::WindowDescription& DescriptionOf(int window) {
  return *ProgramWindows()[static_cast<std::size_t>(window)];
}

// A control by the name its window's description gives it.
std::string Name(toolkit::ControlRef control) {
  const toolkit::WindowDescription& window = DescriptionOf(control.window);
  // A focus reading may name no control at all, so an index outside the description gives a word
  // for the message instead of reading past the list.
  if (control.control < 0 || static_cast<std::size_t>(control.control) >= window.controls.size()) {
    return "nothing";
  }
  return window.controls[static_cast<std::size_t>(control.control)].name;
}

// Bytes as C escapes wherever they are not printable ASCII, so a CP936 text reads in a log.
std::string Shown(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string shown = "\"";
  for (const char c : bytes) {
    // Plain char may be signed; without this conversion a byte such as 0xA4 could be negative, and
    // the shift below would index before the digits.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\r') {
      shown += "\\r";
    } else if (c == '\n') {
      // Line breaks get their short escapes, since the summaries would be hard to read with them
      // in hex.
      shown += "\\n";
    } else if (byte < 0x20 || byte >= 0x7F || c == '"' || c == '\\') {
      // Quotes and backslashes are escaped too, so the closing quote of the shown text is
      // unmistakable. The byte 0xA4 becomes \xA4: high half A, low half 4.
      shown += "\\x";
      shown += kDigits[byte >> 4];
      shown += kDigits[byte & 15];
    } else {
      shown += c;
    }
  }
  return shown + "\"";
}

std::string FileBytes(const std::filesystem::path& path) {
  // Binary mode keeps line ends as they are on disk, for a comparison byte by byte. A file that
  // cannot be opened reads as empty, which is why ExpectFile first checks that it exists.
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A folder of the scenario's own, empty at the start and removed at the end.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::random_device random;
    // Masking the top bit keeps the number from being negative as an int, so the folder's name has
    // no minus sign in it.
    path_ = std::filesystem::temp_directory_path() /
            ("instalment-scenario-" + DecimalText(static_cast<int>(random() & 0x7FFFFFFF)));
    std::error_code ignored;
    // Whatever an earlier run left under the same name goes first, or Entries would count it. An
    // error here is ignored, but a failure to create the folder throws.
    std::filesystem::remove_all(path_, ignored);
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    // The error code overload keeps a file system error from being thrown out of the destructor.
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }
  int Entries() const {
    int count = 0;
    // The iterator does not descend: a folder counts as one entry whatever it holds.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(path_)) ++count;
    return count;
  }

 private:
  std::filesystem::path path_;
};

// Carries out one step at a time and keeps what must last from step to step: the scratch folder
// and the totals seen at the last checks. Make a new one for each scenario, or the counts and
// files of one would leak into the next.
class Player {
 public:
  explicit Player(Driver& driver) : driver_(driver) {}

  // The empty text when the step holds.
  std::string Perform(const Step& step) {
    switch (step.action) {
      case Action::kType:
        driver_.Type(step.text);
        return {};
      case Action::kPaste:
        driver_.Paste(step.text);
        return {};
      case Action::kPress:
        driver_.Press(step.key, step.modifiers);
        return {};
      case Action::kClick:
        driver_.Click(step.control);
        return {};
      case Action::kChooseFromMenu:
        driver_.ChooseFromMenu(step.control, step.count);
        // For this action the step's count is the menu item, not a number of repetitions.
        return {};
      case Action::kExpectText:
        return ExpectText(step);
      case Action::kExpectChecked:
        return ExpectChecked(step.control);
      case Action::kExpectEnabled:
        return ExpectEnabled(step.control, step.count != 0);
      case Action::kExpectFocus:
        return ExpectFocus(step.control);
      case Action::kExpectTextsSet:
        return ExpectTextsSet(step.control, step.count);
      case Action::kExpectMarkedRow:
        return ExpectMarkedRow(step.control, step.count);
      case Action::kExpectOpen:
        return ExpectOpen(step.control.window, step.count != 0);
      case Action::kExpectClosed:
        return driver_.Closed() ? std::string() : "the window is still open";
      case Action::kExpectClipboard:
        return ExpectBytes("the clipboard", driver_.Clipboard(), Expected(step, step.text));
      default:
        // Actions not handled above go to the second switch, whose own default reports an unknown
        // step. A new action that is given no case in either therefore fails the scenario instead
        // of passing silently.
        return PerformOnFiles(step);
    }
  }

 private:
  std::string Expected(const Step& step, std::string_view written) {
    // A computed function wins over the written text and runs now, so it sees the windows as the
    // earlier steps left them.
    return step.computed != nullptr ? step.computed(driver_) : std::string(written);
  }

  std::string PerformOnFiles(const Step& step) {
    switch (step.action) {
      case Action::kPlaceFile:
        // The temporary stream is closed at the end of this statement, so the whole file is on
        // disk before the next step runs.
        std::ofstream(folder_ / step.text, std::ios::binary)
            .write(step.bytes.data(), static_cast<std::streamsize>(step.bytes.size()));
        return {};
      case Action::kPlaceFolder:
        std::filesystem::create_directories(folder_ / step.text);
        return {};
      case Action::kAnswerSaveDialog:
        // The program is given a full path inside the scratch folder, the same place where
        // kExpectFile looks for the file by its name.
        driver_.AnswerSaveDialog(step.text.empty() ? std::nullopt
                                                   : std::optional(folder_ / step.text));
        return {};
      case Action::kExpectFile:
        return ExpectFile(step.text, Expected(step, step.bytes));
      case Action::kExpectFolderEntries: {
        const int entries = folder_.Entries();
        if (entries == step.count) return {};
        return DecimalText(entries) + " entries in the folder, expected " + DecimalText(step.count);
      }
      case Action::kExpectMessageBoxes: {
        const int total = driver_.MessageBoxes();
        // The driver reports a total since the program started. With 2 boxes seen at the last
        // check and a total of 3 now, the count is 1.
        const int count = total - messageBoxesSeen_;
        messageBoxesSeen_ = total;
        if (count == step.count) return {};
        return DecimalText(count) + " message boxes, expected " + DecimalText(step.count);
      }
      default:
        return "unknown step";
    }
  }

  static std::string ExpectBytes(const std::string& what, std::string_view actual,
                                 std::string_view expected) {
    if (actual == expected) return {};
    return what + " holds " + Shown(actual) + ", expected " + Shown(expected);
  }

  std::string ExpectFile(std::string_view name, std::string_view expected) {
    const std::filesystem::path path = folder_ / name;
    // Tells a missing file, or a folder of that name, from a file that is there but empty.
    if (!std::filesystem::is_regular_file(path)) return "no file " + std::string(name);
    return ExpectBytes(std::string(name), FileBytes(path), expected);
  }

  // The empty text when the control's window is open.
  std::string ExpectWindowOf(toolkit::ControlRef control) {
    if (driver_.IsOpen(control.window)) return {};
    return std::string(DescriptionOf(control.window).name) + " is not open";
  }

  // The expected text is worked out only once the window is known to be open.
  std::string ExpectText(const Step& step) {
    if (std::string closed = ExpectWindowOf(step.control); !closed.empty()) return closed;
    return ExpectBytes(Name(step.control), driver_.Text(step.control), Expected(step, step.text));
  }

  // The radio group is every radio box of the window.
  std::string ExpectChecked(toolkit::ControlRef expected) {
    const toolkit::WindowDescription& window = DescriptionOf(expected.window);
    std::string checked;
    for (std::size_t i = 0; i < window.controls.size(); ++i) {
      const toolkit::ControlRef radio{expected.window, static_cast<int>(i)};
      // The kind is tested first, so the driver is asked about radio boxes only.
      if (window.controls[i].kind != toolkit::ControlKind::kRadioBox || !driver_.Checked(radio)) {
        continue;
      }
      // Every checked box is listed, so two checked at once give "a, b", which cannot pass for the
      // one expected name.
      checked += (checked.empty() ? "" : ", ") + Name(radio);
    }
    if (checked == Name(expected)) return {};
    return "checked: " + (checked.empty() ? std::string("none") : checked) + ", expected " +
           Name(expected);
  }

  std::string ExpectEnabled(toolkit::ControlRef control, bool expected) {
    if (std::string closed = ExpectWindowOf(control); !closed.empty()) return closed;
    if (driver_.Enabled(control) == expected) return {};
    return Name(control) + (expected ? " is disabled" : " is enabled");
  }

  std::string ExpectMarkedRow(toolkit::ControlRef table, int expected) {
    if (std::string closed = ExpectWindowOf(table); !closed.empty()) return closed;
    const int marked = driver_.MarkedRow(table);
    if (marked == expected) return {};
    return Name(table) + " marks row " + DecimalText(marked) + ", expected " +
           DecimalText(expected);
  }

  std::string ExpectFocus(toolkit::ControlRef expected) {
    // The focus is asked of the expected control's own window, so a focus held by another window
    // shows up as "nothing".
    const toolkit::ControlRef actual{expected.window, driver_.Focused(expected.window)};
    if (actual.control == expected.control) return {};
    return "the focus in " + std::string(DescriptionOf(expected.window).name) + " is on " +
           Name(actual) + ", expected " + Name(expected);
  }

  std::string ExpectOpen(int window, bool expected) {
    if (driver_.IsOpen(window) == expected) return {};
    return std::string(DescriptionOf(window).name) + (expected ? " is not open" : " is open");
  }

  // Counts since the previous check of the same control.
  std::string ExpectTextsSet(toolkit::ControlRef control, int expected) {
    const int total = driver_.TextsSet(control);
    // The first check of a control creates its entry as 0 and so counts from the creation of its
    // window. Totals of 3 and then 4 give counts of 3 and 1.
    int& seen = textsSetSeen_[{control.window, control.control}];
    const int count = total - seen;
    seen = total;
    if (count == expected) return {};
    return DecimalText(count) + " texts set on " + Name(control) + ", expected " +
           DecimalText(expected);
  }

  Driver& driver_;
  ScratchFolder folder_;
  // Keyed by window and control together, since control numbers start again in each window.
  std::map<std::pair<int, int>, int> textsSetSeen_;
  int messageBoxesSeen_ = 0;
};

}  // namespace

std::string Play(const Scenario& scenario, Driver& driver) {
  // The scratch folder is made here, before the first step, and removed when Play returns, on
  // failure as well.
  Player player(driver);
  int number = 0;
  for (const Step& step : scenario.steps) {
    // Steps are numbered from 1, so a message can be matched to the scenario's list by counting.
    ++number;
    std::string failure = player.Perform(step);
    // Later steps build on the state this one should have left, so playing stops at the first
    // failure.
    if (!failure.empty()) return "step " + DecimalText(number) + ": " + failure;
  }
  return {};
}

}  // namespace scenarios
