// Plays a scenario through a driver and describes the first expectation that does not hold.
#include <charconv>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <system_error>

#include "calc/plan_details.h"
#include "tests/scenarios/scenario.h"
#include "tests/support/control_names.h"

namespace scenarios {
namespace {

constexpr MainWindowControl kRadioBoxes[] = {MainWindowControl::单选框1, MainWindowControl::单选框2,
                                             MainWindowControl::单选框3};

const char* Name(MainWindowControl control) {
  return ControlName(control);
}

const char* DetailsName(Details control) {
  switch (control) {
    case Details::kText:
      return "the text";
    case Details::kLoanRate:
      return "the loan-rate box";
    case Details::kCopy:
      return "复制";
    case Details::kSave:
      return "另存为…";
  }
  return "?";
}

// Bytes as C escapes wherever they are not printable ASCII, so a CP936 text reads in a log.
std::string Shown(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string shown = "\"";
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\r') {
      shown += "\\r";
    } else if (c == '\n') {
      shown += "\\n";
    } else if (byte < 0x20 || byte >= 0x7F || c == '"' || c == '\\') {
      shown += "\\x";
      shown += kDigits[byte >> 4];
      shown += kDigits[byte & 15];
    } else {
      shown += c;
    }
  }
  return shown + "\"";
}

std::string Number(int value) {
  char digits[11];  // "-2147483648"
  char* end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
  return std::string(std::begin(digits), end);
}

std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A folder of the scenario's own, empty at the start and removed at the end.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() /
            ("instalment-scenario-" + Number(static_cast<int>(random() & 0x7FFFFFFF)));
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }
  int Entries() const {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(path_)) ++count;
    return count;
  }

 private:
  std::filesystem::path path_;
};

class Player {
 public:
  explicit Player(Driver& driver)
      : driver_(driver), details_(dynamic_cast<DetailsDriver*>(&driver)) {}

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
      case Action::kExpectText:
        return ExpectText(step.control, step.text);
      case Action::kExpectChecked:
        return ExpectChecked(step.control);
      case Action::kExpectFocus:
        return ExpectFocus(step.control);
      case Action::kExpectRecalcs:
        return ExpectCount("recalculations", MainWindowControl::标签2, recalcsSeen_, step.count);
      case Action::kExpectRemainingSets:
        return ExpectCount("texts set on 标签5", MainWindowControl::标签5, remainingSeen_,
                           step.count);
      case Action::kExpectClosed:
        return driver_.Closed() ? std::string() : "the window is still open";
      default:
        if (details_ == nullptr) return "this backend's driver has no details window";
        return PerformOnDetails(step, *details_);
    }
    return "unknown step";
  }

 private:
  std::string PerformOnDetails(const Step& step, DetailsDriver& details) {
    switch (step.action) {
      case Action::kChooseFromMenu:
        details.ChooseFromMenu(step.background ? std::nullopt : std::optional(step.control),
                               step.count);
        return {};
      case Action::kClickDetails:
        details.ClickDetails(step.details);
        return {};
      case Action::kExpectDetails:
        return ExpectDetailsText(details, CurrentDetails());
      case Action::kExpectDetailsText:
        return ExpectDetailsText(details, std::string(step.text));
      case Action::kExpectDetailsClosed:
        return details.DetailsText() ? "the details window is open" : std::string();
      case Action::kExpectSaveEnabled:
        if (details.SaveEnabled() == (step.count != 0)) return {};
        return step.count != 0 ? "saving is disabled" : "saving is enabled";
      case Action::kExpectDetailsFocus:
        return ExpectDetailsFocus(details, step.details);
      case Action::kExpectClipboard:
        return ExpectBytes("the clipboard", details.Clipboard(), step.text);
      case Action::kExpectClipboardIsDetails:
        return ExpectBytes("the clipboard", details.Clipboard(), CurrentDetails());
      default:
        return PerformOnFiles(step, details);
    }
  }

  std::string PerformOnFiles(const Step& step, DetailsDriver& details) {
    switch (step.action) {
      case Action::kPlaceFile:
        std::ofstream(folder_ / step.text, std::ios::binary)
            .write(step.bytes.data(), static_cast<std::streamsize>(step.bytes.size()));
        return {};
      case Action::kPlaceFolder:
        std::filesystem::create_directories(folder_ / step.text);
        return {};
      case Action::kAnswerSaveDialog:
        details.AnswerSaveDialog(step.text.empty() ? std::nullopt
                                                   : std::optional(folder_ / step.text));
        return {};
      case Action::kExpectFile:
        return ExpectFile(step.text, step.bytes);
      case Action::kExpectFileIsSchedule:
        return ExpectFile(step.text, CurrentSchedule());
      case Action::kExpectFolderEntries: {
        const int entries = folder_.Entries();
        if (entries == step.count) return {};
        return Number(entries) + " entries in the folder, expected " + Number(step.count);
      }
      case Action::kExpectMessageBoxes: {
        const int total = details.MessageBoxes();
        const int count = total - messageBoxesSeen_;
        messageBoxesSeen_ = total;
        if (count == step.count) return {};
        return Number(count) + " message boxes, expected " + Number(step.count);
      }
      default:
        return "unknown step";
    }
  }

  std::int32_t CheckedTerm() {
    constexpr std::int32_t kTerms[] = {12, 18, 24};
    for (std::size_t i = 0; i < std::size(kRadioBoxes); ++i) {
      if (driver_.Checked(kRadioBoxes[i])) return kTerms[i];
    }
    return 0;
  }

  // What the details must show for the main window as it stands.
  std::string CurrentDetails() {
    return PlanDetailsText(driver_.Text(MainWindowControl::编辑框1).c_str(), CheckedTerm(),
                           driver_.Text(MainWindowControl::编辑框2).c_str());
  }

  std::string CurrentSchedule() {
    return PlanScheduleCsv(driver_.Text(MainWindowControl::编辑框1).c_str(), CheckedTerm());
  }

  std::string ExpectDetailsText(DetailsDriver& details, const std::string& expected) {
    const std::optional<std::string> actual = details.DetailsText();
    if (!actual) return "the details window is not open";
    return ExpectBytes("the details", *actual, expected);
  }

  static std::string ExpectBytes(const char* what, std::string_view actual,
                                 std::string_view expected) {
    if (actual == expected) return {};
    return std::string(what) + " hold " + Shown(actual) + ", expected " + Shown(expected);
  }

  std::string ExpectFile(std::string_view name, std::string_view expected) {
    const std::filesystem::path path = folder_ / name;
    if (!std::filesystem::is_regular_file(path)) return "no file " + std::string(name);
    return ExpectBytes(std::string(name).c_str(), FileBytes(path), expected);
  }

  std::string ExpectText(MainWindowControl control, std::string_view expected) {
    const std::string actual = driver_.Text(control);
    if (actual == expected) return {};
    return std::string(Name(control)) + " shows " + Shown(actual) + ", expected " + Shown(expected);
  }

  std::string ExpectChecked(MainWindowControl expected) {
    std::string checked;
    for (MainWindowControl radio : kRadioBoxes) {
      if (driver_.Checked(radio)) checked += std::string(checked.empty() ? "" : ", ") + Name(radio);
    }
    if (checked == Name(expected)) return {};
    return "checked: " + (checked.empty() ? std::string("none") : checked) + ", expected " +
           Name(expected);
  }

  std::string ExpectFocus(MainWindowControl expected) {
    const MainWindowControl actual = driver_.Focused();
    if (actual == expected) return {};
    return std::string("the focus is on ") + Name(actual) + ", expected " + Name(expected);
  }

  static std::string ExpectDetailsFocus(DetailsDriver& details, Details expected) {
    const std::optional<Details> actual = details.DetailsFocused();
    if (actual == expected) return {};
    return std::string("the details' focus is on ") + (actual ? DetailsName(*actual) : "nothing") +
           ", expected " + DetailsName(expected);
  }

  // Counts since the previous check of the same kind.
  std::string ExpectCount(const char* what, MainWindowControl label, int& seen, int expected) {
    const int total = driver_.TextsSet(label);
    const int count = total - seen;
    seen = total;
    if (count == expected) return {};
    return Number(count) + " " + what + ", expected " + Number(expected);
  }

  Driver& driver_;
  DetailsDriver* details_;
  ScratchFolder folder_;
  int recalcsSeen_ = 0;
  int remainingSeen_ = 0;
  int messageBoxesSeen_ = 0;
};

}  // namespace

std::string Play(const Scenario& scenario, Driver& driver) {
  Player player(driver);
  int number = 0;
  for (const Step& step : scenario.steps) {
    ++number;
    std::string failure = player.Perform(step);
    if (!failure.empty()) return "step " + Number(number) + ": " + failure;
  }
  return {};
}

}  // namespace scenarios
