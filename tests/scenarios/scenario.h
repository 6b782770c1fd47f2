// The window's behaviour as data: each scenario is a list of user actions and expectations,
// written once and played against every backend (the in-memory one, Qt, Win32 under Wine) by a
// driver that performs the actions through that backend's own input path.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "toolkit/backend.h"
#include "ui/window_ops.h"

namespace scenarios {

enum class Action {
  kType,                 // text: ASCII characters typed one by one into the focused control
  kPaste,                // text: CP936 bytes pasted into the focused control
  kPress,                // key with modifiers, to the focused control
  kClick,                // control: a mouse click on it
  kExpectText,           // control, text: its text byte for byte (CP936)
  kExpectChecked,        // control: the one checked radio box
  kExpectFocus,          // control: the control holding the keyboard focus
  kExpectRecalcs,        // count: recalculations since the last such check (texts set on 标签2)
  kExpectRemainingSets,  // count: texts set on 标签5 since the last such check
  kExpectClosed,         // the window is gone and the loop was asked to quit
};

struct Step {
  Action action;
  Control control = Control::编辑框1;
  std::string_view text = {};
  toolkit::Key key = toolkit::Key::kOther;
  toolkit::Modifiers modifiers = {};
  int count = 0;
};

struct Scenario {
  const char* name;
  std::span<const Step> steps;
};

// Performs the actions of a scenario on a running main window.
class Driver {
 public:
  virtual ~Driver() = default;
  virtual void Type(std::string_view ascii) = 0;
  virtual void Paste(std::string_view cp936) = 0;
  virtual void Press(toolkit::Key key, toolkit::Modifiers modifiers) = 0;
  virtual void Click(Control control) = 0;
  virtual std::string Text(Control control) = 0;
  virtual bool Checked(Control control) = 0;
  virtual Control Focused() = 0;
  // Texts set on a label through the toolkit since the window was loaded.
  virtual int TextsSet(Control control) = 0;
  virtual bool Closed() = 0;
};

// Every scenario, in the order they are played.
std::span<const Scenario> AllScenarios();

// Plays one scenario on a freshly loaded main window; returns a description of the first
// expectation that failed, or the empty text.
std::string Play(const Scenario& scenario, Driver& driver);

}  // namespace scenarios
