// Plays a scenario through a driver and describes the first expectation that does not hold.
#include <charconv>
#include <iterator>
#include <string>

#include "tests/scenarios/scenario.h"
#include "tests/support/control_names.h"

namespace scenarios {
namespace {

constexpr Control kRadioBoxes[] = {Control::单选框1, Control::单选框2, Control::单选框3};

const char* Name(Control control) {
  return ControlName(control);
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
      case Action::kExpectText:
        return ExpectText(step.control, step.text);
      case Action::kExpectChecked:
        return ExpectChecked(step.control);
      case Action::kExpectFocus:
        return ExpectFocus(step.control);
      case Action::kExpectRecalcs:
        return ExpectCount("recalculations", Control::标签2, recalcsSeen_, step.count);
      case Action::kExpectRemainingSets:
        return ExpectCount("texts set on 标签5", Control::标签5, remainingSeen_, step.count);
      case Action::kExpectClosed:
        return driver_.Closed() ? std::string() : "the window is still open";
    }
    return "unknown step";
  }

 private:
  std::string ExpectText(Control control, std::string_view expected) {
    const std::string actual = driver_.Text(control);
    if (actual == expected) return {};
    return std::string(Name(control)) + " shows " + Shown(actual) + ", expected " + Shown(expected);
  }

  std::string ExpectChecked(Control expected) {
    std::string checked;
    for (Control radio : kRadioBoxes) {
      if (driver_.Checked(radio)) checked += std::string(checked.empty() ? "" : ", ") + Name(radio);
    }
    if (checked == Name(expected)) return {};
    return "checked: " + (checked.empty() ? std::string("none") : checked) + ", expected " +
           Name(expected);
  }

  std::string ExpectFocus(Control expected) {
    const Control actual = driver_.Focused();
    if (actual == expected) return {};
    return std::string("the focus is on ") + Name(actual) + ", expected " + Name(expected);
  }

  // Counts since the previous check of the same kind.
  std::string ExpectCount(const char* what, Control label, int& seen, int expected) {
    const int total = driver_.TextsSet(label);
    const int count = total - seen;
    seen = total;
    if (count == expected) return {};
    return Number(count) + " " + what + ", expected " + Number(expected);
  }

  Driver& driver_;
  int recalcsSeen_ = 0;
  int remainingSeen_ = 0;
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
