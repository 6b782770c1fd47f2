// What the toolkit does with each thing a backend reports: the behaviour of the windows written
// once for every backend. Each report is the edge of an event, where a refused allocation on its
// way becomes the runtime error.
#include <string>
#include <vector>

#include "toolkit/backend.h"
#include "toolkit/control_operations.h"
#include "toolkit/error_texts.h"
#include "toolkit/event_dispatch.h"
#include "toolkit/keyboard_order.h"
#include "toolkit/memory_service.h"
#include "toolkit/number_input.h"
#include "toolkit/runtime_error.h"
#include "toolkit/runtime_state.h"
#include "toolkit/table_content.h"
#include "toolkit/window_queries.h"

namespace toolkit {
namespace {

using detail::RaiseEvent;
using detail::State;

// The kinds of control a report may come from.
enum Kinds : unsigned {
  // One bit for each kind, at the place of its number, so that a set of kinds is one value: a kind
  // numbered 3 would have the bit worth 8.
  kEdit = 1u << static_cast<unsigned>(ControlKind::kEditBox),
  kRadio = 1u << static_cast<unsigned>(ControlKind::kRadioBox),
  kView = 1u << static_cast<unsigned>(ControlKind::kTextView),
  kButton = 1u << static_cast<unsigned>(ControlKind::kButton),
  kTable = 1u << static_cast<unsigned>(ControlKind::kTable),
  kFocusable = kEdit | kRadio | kView | kButton | kTable,
};

const WindowDescription& LoadedOrFail(int window) {
  const WindowDescription* description = detail::LoadedWindow(window);
  // Relies on RaiseRuntimeError not returning: the pointer is null on that path.
  if (description == nullptr) RaiseRuntimeError(0, error_texts::kEventWindowMissing);
  return *description;
}

// The loaded window, for a report from one of its controls of the given kinds. After a runtime
// error the window stays on screen while the box is open, but nothing may happen in it: null.
const WindowDescription* WindowReporting(int window, int control, unsigned kinds) {
  // Asked before the checks below, so that a late report cannot raise a second error over the
  // first.
  if (State().failed) return nullptr;
  const WindowDescription& description = LoadedOrFail(window);
  if (control < 0 || control >= static_cast<int>(description.controls.size()))
    RaiseRuntimeError(0, error_texts::kEventControlMissing);
  const ControlKind kind = description.controls[static_cast<std::size_t>(control)].kind;
  if ((kinds & (1u << static_cast<unsigned>(kind))) == 0)
    RaiseRuntimeError(0, error_texts::kEventControlInvalid);
  return &description;
}

bool IsNumberInput(const WindowDescription& window, int control) {
  return IsKind(window, control, ControlKind::kEditBox) &&
         window.controls[static_cast<std::size_t>(control)].numberInput;
}

void TidyNumberBox(int window, const ControlDescription& box, int control) {
  Backend& backend = *State().backend;
  const std::string text = backend.ControlText(window, control);
  const std::string tidy = TidyNumberText(text, box.numberReading);
  // A text already tidy is not set again, so no content changed event is raised for nothing.
  if (tidy == text) return;
  // Read before the text is replaced, which may move the caret.
  const int caret = backend.SelectionStart(window, control);
  backend.SetControlText(window, control, tidy);  // reported back as content changed
  backend.SetCaret(window, control, caret);
}

// Checks one box of the group and clears the others, then raises its clicked event.
void CheckRadioBox(int window, const WindowDescription& description, int control) {
  Backend& backend = *State().backend;
  // The whole group is set before the event, so its routine finds just the one box checked.
  for (std::size_t i = 0; i < description.controls.size(); ++i) {
    if (description.controls[i].kind == ControlKind::kRadioBox)
      backend.SetChecked(window, static_cast<int>(i), static_cast<int>(i) == control);
  }
  RaiseEvent(window, control, kRadioClicked);
}

void FocusIfElsewhere(int window, int control) {
  Backend& backend = *State().backend;
  if (control != kNoControl && backend.FocusedControl(window) != control)
    backend.FocusControl(window, control);
}

// Hidden controls count as disabled here, so clicks, Tab and the returning focus treat both alike.
std::vector<bool> Disabled(int window) {
  return detail::OutOfReach(State().windowStates[static_cast<std::size_t>(window)]);
}

// Ctrl+C in a table copies its selected rows, whole, never the one cell a table view would copy.
void CopySelectedRows(int window, int control) {
  const std::vector<TableContent>& tables =
      State().windowStates[static_cast<std::size_t>(window)].tables;
  const auto index = static_cast<std::size_t>(control);
  // The tables are kept by control number, and the list may end before this one; then there is
  // nothing to copy.
  if (index >= tables.size()) return;
  const std::vector<int> selected = State().backend->SelectedRows(window, control);
  const std::string text = RowsText(tables[index], selected);
  // With no text the clipboard keeps what it had.
  if (!text.empty()) State().backend->CopyToClipboard(text);
}

bool IsArrow(Key key) {
  return key == Key::kLeft || key == Key::kRight || key == Key::kUp || key == Key::kDown;
}

// Left and Up go back, Right and Down go on, and the box reached is checked as if clicked. False
// when the control is no radio box, and ReportKey then reports the key as not handled.
bool HandleArrow(int window, const WindowDescription& description, int control, Key key) {
  if (!IsKind(description, control, ControlKind::kRadioBox)) return false;
  const bool backwards = key == Key::kLeft || key == Key::kUp;
  const int next = NextInRadioGroup(description, control, backwards);
  // The routine sees the new term before the focus moves.
  CheckRadioBox(window, description, next);
  FocusIfElsewhere(window, next);
  return true;
}

bool SameModifiers(Modifiers a, Modifiers b) {
  return a.shift == b.shift && a.ctrl == b.ctrl && a.alt == b.alt;
}

// An exact match: Ctrl+Shift+C is not a copy.
bool IsCopyKey(Key key, Modifiers modifiers) {
  return key == Key::kC && SameModifiers(modifiers, Modifiers{false, true, false});
}

// The first shortcut with the same key and exactly the same modifiers wins; null when there is
// none.
BoundRoutine ShortcutRoutine(const WindowDescription& description, Key key, Modifiers modifiers) {
  for (const Shortcut& shortcut : description.shortcuts) {
    if (shortcut.key == key && SameModifiers(shortcut.modifiers, modifiers))
      return shortcut.routine;
  }
  return nullptr;
}

}  // namespace

bool ReportCharacter(int window, int control, char32_t character) {
  return AtEventEdge([&] {
    const WindowDescription* description = WindowReporting(window, control, kFocusable);
    // Only a number box has its characters tested; elsewhere, and after a runtime error, the
    // answer is true.
    if (description == nullptr || !IsNumberInput(*description, control)) return true;
    return AcceptsNumberCharacter(character);
  });
}

void ReportContentChanged(int window, int control) {
  AtEventEdge([&] {
    if (WindowReporting(window, control, kEdit) != nullptr)
      RaiseEvent(window, control, kEditContentChanged);
  });
}

void ReportClicked(int window, int control) {
  AtEventEdge([&] {
    const WindowDescription* description = WindowReporting(window, control, kRadio | kButton);
    // A disabled or hidden control takes no click, even if the backend reports one.
    if (description == nullptr || IsDisabled(Disabled(window), control)) return;
    if (IsKind(*description, control, ControlKind::kButton)) {
      RaiseEvent(window, control, kButtonClicked);
      return;
    }
    CheckRadioBox(window, *description, control);
  });
}

void ReportFocusLost(int window, int control) {
  AtEventEdge([&] {
    const WindowDescription* description = WindowReporting(window, control, kFocusable);
    if (description == nullptr || !IsKind(*description, control, ControlKind::kEditBox)) return;
    // Tidied before the event, so that the routine reads the text in its final form.
    if (IsNumberInput(*description, control))
      TidyNumberBox(window, description->controls[static_cast<std::size_t>(control)], control);
    RaiseEvent(window, control, kEditLostFocus);
  });
}

// Tries the key in a fixed order: the window's shortcuts, copying from a table, then the plain
// keys for moving, closing and pressing. True means the toolkit has dealt with the key, false that
// it has left it. Shortcuts come first whatever has the focus, so a window that binds Ctrl+C gets
// it even from a table.
bool ReportKey(int window, int control, Key key, Modifiers modifiers) {
  return AtEventEdge([&] {
    if (State().failed) return false;
    // WindowReporting gives null only after a runtime error, which the test above has ruled out,
    // so its result can be dereferenced. Without a focused control there is no kind to check, only
    // the window.
    const WindowDescription& description = control == kNoControl
                                               ? LoadedOrFail(window)
                                               : *WindowReporting(window, control, kFocusable);
    if (const BoundRoutine routine = ShortcutRoutine(description, key, modifiers)) {
      detail::RunRoutine(routine);
      return true;
    }
    if (IsCopyKey(key, modifiers) && IsKind(description, control, ControlKind::kTable)) {
      CopySelectedRows(window, control);
      return true;
    }
    // From here on keys count only without modifiers, but for Shift+Tab, which goes backwards:
    // Ctrl+Left and Shift+Enter are left alone.
    if (modifiers.ctrl || modifiers.alt || (modifiers.shift && key != Key::kTab)) return false;
    if (key == Key::kTab) {
      const int next =
          NextEnabledInKeyboardOrder(description, Disabled(window), control, modifiers.shift);
      if (next == kNoControl) return false;
      FocusIfElsewhere(window, next);
      return true;
    }
    if (IsArrow(key)) return HandleArrow(window, description, control, key);
    if (key == Key::kEscape) {
      if (!description.escapeCloses) return false;
      detail::CloseLoadedWindow(window);
      return true;
    }
    // A push button takes Enter as it takes the space bar; nothing else reacts to it.
    if (key == Key::kEnter && IsKind(description, control, ControlKind::kButton) &&
        !IsDisabled(Disabled(window), control))
      RaiseEvent(window, control, kButtonClicked);
    // Enter and F1 count as handled even when they did nothing.
    return key == Key::kEnter || key == Key::kF1;
  });
}

void ReportCloseRequest(int window) {
  AtEventEdge([&] {
    if (State().failed) return;
    // A window that is not loaded is an error here, where an activation or a menu choice is merely
    // ignored.
    LoadedOrFail(window);
    detail::CloseLoadedWindow(window);
  });
}

void ReportActivated(int window) {
  AtEventEdge([&] {
    // Load marks a window as loaded only after the backend has created it, so an activation
    // reported during creation is ignored and is no error.
    const WindowDescription* description = detail::LoadedWindow(window);
    if (State().failed || description == nullptr) return;
    const int remembered = State().windowStates[static_cast<std::size_t>(window)].rememberedFocus;
    // The remembered control may have been disabled or hidden meanwhile, so the choice goes
    // through EnabledFocus.
    FocusIfElsewhere(window, EnabledFocus(*description, Disabled(window), remembered));
  });
}

void ReportDeactivated(int window) {
  AtEventEdge([&] {
    if (State().failed || detail::LoadedWindow(window) == nullptr) return;
    const int focused = State().backend->FocusedControl(window);
    // With no control focused, the one remembered earlier stays.
    if (focused != kNoControl)
      State().windowStates[static_cast<std::size_t>(window)].rememberedFocus = focused;
  });
}

void ReportMenuChosen(int window, int item) {
  AtEventEdge([&] {
    const WindowDescription* description = detail::LoadedWindow(window);
    if (State().failed || description == nullptr || item < 0 ||
        item >= static_cast<int>(description->menu.size()))
      return;
    detail::RunRoutine(description->menu[static_cast<std::size_t>(item)].routine);
  });
}

}  // namespace toolkit
