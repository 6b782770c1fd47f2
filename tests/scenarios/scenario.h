// The window's behaviour as data: each scenario is a list of user actions and expectations,
// written once and played against every backend (the in-memory one, Qt, Win32 under Wine) by a
// driver that performs the actions through that backend's own input path.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "toolkit/backend.h"
#include "ui/main_window_controls.h"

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

  // The details window (DetailsDriver only). File names are relative to a folder of the
  // scenario's own, made empty when the scenario starts.
  kChooseFromMenu,            // control (background: on the window itself), count: the item chosen
  kClickDetails,              // details: a mouse click on that control of the details window
  kExpectDetails,             // the details window is open and shows the text of the main window's
                              // boxes and term as they stand now, byte for byte
  kExpectDetailsText,         // text: the details window is open and shows exactly this
  kExpectDetailsClosed,       // the details window is not open
  kExpectSaveEnabled,         // count: 1 when 另存为… is enabled, else 0
  kExpectDetailsFocus,        // details: the control of the details window holding the keyboard
  kExpectClipboard,           // text: the clipboard's text as CP936
  kExpectClipboardIsDetails,  // the clipboard holds the details text exactly
  kPlaceFile,                 // text: a file name, bytes: what it holds
  kPlaceFolder,               // text: a folder name
  kAnswerSaveDialog,          // text: the file name the user will choose; empty: cancel
  kExpectFile,                // text: a file name, bytes: what it must hold
  kExpectFileIsSchedule,      // text: a file that holds the CSV of the main window's plan now
  kExpectFolderEntries,       // count: the entries of the folder, nothing else left behind
  kExpectMessageBoxes,        // count: message boxes shown since the last such check
};

// The controls of the details window the scenarios name.
enum class Details { kText, kLoanRate, kCopy, kSave };

struct Step {
  Action action;
  MainWindowControl control = MainWindowControl::编辑框1;
  std::string_view text = {};
  toolkit::Key key = toolkit::Key::kOther;
  toolkit::Modifiers modifiers = {};
  int count = 0;
  bool background = false;  // kChooseFromMenu: the click is on the window itself
  Details details = Details::kText;
  std::string_view bytes = {};  // file contents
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
  virtual void Click(MainWindowControl control) = 0;
  virtual std::string Text(MainWindowControl control) = 0;
  virtual bool Checked(MainWindowControl control) = 0;
  virtual MainWindowControl Focused() = 0;
  // Texts set on a label through the toolkit since the window was loaded.
  virtual int TextsSet(MainWindowControl control) = 0;
  virtual bool Closed() = 0;
};

// The details window, for the backends that have it.
class DetailsDriver : public Driver {
 public:
  // A right click on a label or the background of the main window, then the menu item.
  virtual void ChooseFromMenu(std::optional<MainWindowControl> on, int item) = 0;
  virtual void ClickDetails(Details control) = 0;
  // Nothing when the details window is not open.
  virtual std::optional<std::string> DetailsText() = 0;
  virtual bool SaveEnabled() = 0;
  // The control of the details window holding the keyboard focus; nothing when none has it.
  virtual std::optional<Details> DetailsFocused() = 0;
  virtual std::string Clipboard() = 0;
  // What the next save dialog answers; nothing: the user cancels.
  virtual void AnswerSaveDialog(std::optional<std::filesystem::path> path) = 0;
  // Message boxes shown since the window was loaded; each was closed at once.
  virtual int MessageBoxes() = 0;
};

// Every scenario of the main window, in the order they are played.
std::span<const Scenario> AllScenarios();
// The scenarios of the details window, played with a DetailsDriver.
std::span<const Scenario> DetailsScenarios();

// Plays one scenario on a freshly loaded main window; returns a description of the first
// expectation that failed, or the empty text. Steps of the details window fail with a driver
// that is no DetailsDriver.
std::string Play(const Scenario& scenario, Driver& driver);

}  // namespace scenarios
