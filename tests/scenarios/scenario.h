// The program's behaviour as data: each scenario is a list of user actions and expectations,
// written once and played against every backend (the in-memory one, Qt, Win32 under Wine) by a
// driver that performs the actions through that backend's own input path.
//
// Steps and drivers know no window in particular: a step names a control of any of the
// program's windows (toolkit::ControlRef, made from that window's control enum by ControlRefOf in
// ui/program_windows.h) or a window by its number, and a driver finds the native widgets through
// the window's description (ProgramWindows()). So:
//   - a new control of a window that exists: add it to the window's description and its enum;
//     the scenarios name it at once (Click(DetailsControl::新按钮), Text(...), Enabled(...)).
//   - a new window: add it to ProgramWindow and ProgramWindows(), give its control enum a
//     ControlRefOf overload, and write its scenarios (a file of them, listed in CMakeLists.txt
//     and played by each runner as DetailsScenarios() is). No driver changes.
//   - a new kind of expectation (something no step reads yet): an Action, its step in steps.h,
//     its case in play.cpp, and a driver method only if it reads something new of the widgets.
// An expectation that depends on what the windows show as it is played (the details of the plan
// the boxes hold) is a Computed function of the driver, written beside its scenarios.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "toolkit/backend.h"

namespace scenarios {

class Driver;

// An expected text worked out when the step is played, from what the driver reads then.
using Computed = std::string (*)(Driver& driver);

enum class Action {
  kType,             // text: ASCII characters typed one by one into the focused control
  kPaste,            // text: CP936 bytes pasted into the focused control
  kPress,            // key with modifiers, to the focused control
  kClick,            // control: a mouse click on it
  kChooseFromMenu,   // control (kNoControl: the window's background), count: the item chosen
  kExpectText,       // control, text or computed: its window is open and it shows that, byte
                     // for byte (CP936)
  kExpectChecked,    // control: the one checked radio box of its window
  kExpectEnabled,    // control, count: 1 when it is enabled, else 0 (its window is open)
  kExpectFocus,      // control: the control of its window holding the keyboard focus
                     // (kNoControl: none of that window's)
  kExpectTextsSet,   // control, count: texts set on it since the last such check of it
  kExpectMarkedRow,  // control, count: the row its table marks (toolkit::kNoRow: none); its
                     // window is open
  kExpectOpen,       // control.window, count: 1 when that window is open, else 0
  kExpectClosed,     // the start window is gone and the loop was asked to quit
  kExpectClipboard,  // text or computed: the clipboard's text as CP936

  // Files. Their names are relative to a folder of the scenario's own, made empty when the
  // scenario starts.
  kPlaceFile,            // text: a file name, bytes: what it holds
  kPlaceFolder,          // text: a folder name
  kAnswerSaveDialog,     // text: the file name the user will choose; empty: cancel
  kExpectFile,           // text: a file name, bytes or computed: what it must hold
  kExpectFolderEntries,  // count: the entries of the folder, nothing else left behind
  kExpectMessageBoxes,   // count: message boxes shown since the last such check
};

struct Step {
  Action action;
  toolkit::ControlRef control = {0, toolkit::kNoControl};
  std::string_view text = {};
  toolkit::Key key = toolkit::Key::kOther;
  toolkit::Modifiers modifiers = {};
  int count = 0;
  std::string_view bytes = {};  // file contents
  Computed computed = nullptr;  // in place of the expected text or bytes
};

struct Scenario {
  const char* name;
  std::span<const Step> steps;
};

// Performs the actions of a scenario on the running program, and reads its windows back from
// the native widgets.
class Driver {
 public:
  virtual ~Driver() = default;

  // The keyboard goes to the focused control of the active window.
  virtual void Type(std::string_view ascii) = 0;
  virtual void Paste(std::string_view cp936) = 0;
  virtual void Press(toolkit::Key key, toolkit::Modifiers modifiers) = 0;
  // The control's window is brought to the front for the click, as the user does.
  virtual void Click(toolkit::ControlRef control) = 0;
  // A right click on a label or, for kNoControl, on the window's background, then the item.
  virtual void ChooseFromMenu(toolkit::ControlRef on, int item) = 0;

  virtual bool IsOpen(int window) = 0;
  virtual std::string Text(toolkit::ControlRef control) = 0;
  virtual bool Checked(toolkit::ControlRef control) = 0;
  virtual bool Enabled(toolkit::ControlRef control) = 0;
  // The control of the window holding the keyboard focus; kNoControl when none of its does.
  virtual int Focused(int window) = 0;
  // The row a table marks as the one the rest of its window is about; toolkit::kNoRow when none.
  virtual int MarkedRow(toolkit::ControlRef control) = 0;
  // Texts set on the control through the toolkit since its window was created.
  virtual int TextsSet(toolkit::ControlRef control) = 0;
  virtual bool Closed() = 0;

  virtual std::string Clipboard() = 0;
  // What the next save dialog answers; nothing: the user cancels.
  virtual void AnswerSaveDialog(std::optional<std::filesystem::path> path) = 0;
  // Message boxes shown since the program started; each was closed at once.
  virtual int MessageBoxes() = 0;
};

// The scenarios of the main window, in the order they are played.
std::span<const Scenario> AllScenarios();
// The scenarios of the details window.
std::span<const Scenario> DetailsScenarios();

// Plays one scenario on a freshly loaded main window; returns a description of the first
// expectation that failed, or the empty text.
std::string Play(const Scenario& scenario, Driver& driver);

}  // namespace scenarios
