// What the toolkit does with each thing a backend reports: the behaviour of the window written
// once for every backend. Each report is the edge of an event, where a refused allocation on its
// way becomes the runtime error.
#include <string>

#include "toolkit/backend.h"
#include "toolkit/control_operations.h"
#include "toolkit/error_texts.h"
#include "toolkit/event_dispatch.h"
#include "toolkit/keyboard_order.h"
#include "toolkit/memory_service.h"
#include "toolkit/number_input.h"
#include "toolkit/runtime_error.h"
#include "toolkit/runtime_state.h"

namespace toolkit {
namespace {

using detail::RaiseEvent;
using detail::State;

// The loaded window, for a report from one of its controls of the given kinds. After a runtime
// error the window stays on screen while the box is open, but nothing may happen in it: null.
const WindowDescription* WindowReporting(int control, bool editBox, bool radioBox) {
  if (State().failed) return nullptr;
  const WindowDescription* window = detail::LoadedWindow();
  if (window == nullptr) RaiseRuntimeError(0, error_texts::kEventWindowMissing);
  if (control < 0 || control >= static_cast<int>(window->controls.size()))
    RaiseRuntimeError(0, error_texts::kEventControlMissing);
  const ControlKind kind = window->controls[static_cast<std::size_t>(control)].kind;
  if (!(editBox && kind == ControlKind::kEditBox) && !(radioBox && kind == ControlKind::kRadioBox))
    RaiseRuntimeError(0, error_texts::kEventControlInvalid);
  return window;
}

bool IsNumberInput(const WindowDescription& window, int control) {
  return IsKind(window, control, ControlKind::kEditBox) &&
         window.controls[static_cast<std::size_t>(control)].numberInput;
}

void TidyNumberBox(int control) {
  Backend& backend = *State().backend;
  const std::string text = backend.ControlText(control);
  const std::string tidy = TidyNumberText(text);
  if (tidy == text) return;
  const int caret = backend.SelectionStart(control);
  backend.SetControlText(control, tidy);  // reported back as content changed
  backend.SetCaret(control, caret);
}

// Checks one box of the group and clears the others, then raises its clicked event.
void CheckRadioBox(const WindowDescription& window, int control) {
  Backend& backend = *State().backend;
  for (std::size_t i = 0; i < window.controls.size(); ++i) {
    if (window.controls[i].kind == ControlKind::kRadioBox)
      backend.SetChecked(static_cast<int>(i), static_cast<int>(i) == control);
  }
  RaiseEvent(control, kRadioClicked);
}

void FocusIfElsewhere(int control) {
  Backend& backend = *State().backend;
  if (control != kNoControl && backend.FocusedControl() != control) backend.FocusControl(control);
}

bool IsArrow(Key key) {
  return key == Key::kLeft || key == Key::kRight || key == Key::kUp || key == Key::kDown;
}

bool HandleArrow(const WindowDescription& window, int control, Key key) {
  if (!IsKind(window, control, ControlKind::kRadioBox)) return false;
  const bool backwards = key == Key::kLeft || key == Key::kUp;
  const int next = NextInRadioGroup(window, control, backwards);
  // The routine sees the new term before the focus moves.
  CheckRadioBox(window, next);
  FocusIfElsewhere(next);
  return true;
}

}  // namespace

bool ReportCharacter(int control, char32_t character) {
  return AtEventEdge([&] {
    const WindowDescription* window = WindowReporting(control, true, true);
    if (window == nullptr || !IsNumberInput(*window, control)) return true;
    return AcceptsNumberCharacter(character);
  });
}

void ReportContentChanged(int control) {
  AtEventEdge([&] {
    if (WindowReporting(control, true, false) != nullptr) RaiseEvent(control, kEditContentChanged);
  });
}

void ReportClicked(int control) {
  AtEventEdge([&] {
    const WindowDescription* window = WindowReporting(control, false, true);
    if (window != nullptr) CheckRadioBox(*window, control);
  });
}

void ReportFocusLost(int control) {
  AtEventEdge([&] {
    const WindowDescription* window = WindowReporting(control, true, true);
    if (window == nullptr || !IsKind(*window, control, ControlKind::kEditBox)) return;
    if (IsNumberInput(*window, control)) TidyNumberBox(control);
    RaiseEvent(control, kEditLostFocus);
  });
}

bool ReportKey(int control, Key key, Modifiers modifiers) {
  return AtEventEdge([&] {
    if (State().failed) return false;
    const WindowDescription* window =
        control == kNoControl ? detail::LoadedWindow() : WindowReporting(control, true, true);
    if (window == nullptr) RaiseRuntimeError(0, error_texts::kEventWindowMissing);
    if (modifiers.ctrl || modifiers.alt || (modifiers.shift && key != Key::kTab)) return false;
    if (key == Key::kTab) {
      const int next = NextInKeyboardOrder(*window, control, modifiers.shift);
      if (next == kNoControl) return false;
      FocusIfElsewhere(next);
      return true;
    }
    if (IsArrow(key)) return HandleArrow(*window, control, key);
    if (key == Key::kEscape) {
      if (!window->escapeCloses) return false;
      detail::CloseLoadedWindow();
      return true;
    }
    return key == Key::kEnter || key == Key::kF1;
  });
}

void ReportCloseRequest() {
  AtEventEdge([&] {
    if (State().failed) return;
    if (detail::LoadedWindow() == nullptr) RaiseRuntimeError(0, error_texts::kEventWindowMissing);
    detail::CloseLoadedWindow();
  });
}

void ReportActivated() {
  AtEventEdge([&] {
    const WindowDescription* window = detail::LoadedWindow();
    if (State().failed || window == nullptr) return;
    const int remembered = State().rememberedFocus;
    FocusIfElsewhere(remembered != kNoControl ? remembered : FirstInKeyboardOrder(*window));
  });
}

void ReportDeactivated() {
  AtEventEdge([&] {
    if (State().failed || detail::LoadedWindow() == nullptr) return;
    const int focused = State().backend->FocusedControl();
    if (focused != kNoControl) State().rememberedFocus = focused;
  });
}

}  // namespace toolkit
