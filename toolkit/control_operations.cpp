// The control operations bound routines call. None of them raises an event itself; a text set on
// an edit box is reported back by the backend and so waits until the running routine returns.
#include "toolkit/control_operations.h"

#include <cstring>
#include <string>
#include <vector>

#include "toolkit/backend.h"
#include "toolkit/error_texts.h"
#include "toolkit/keyboard_order.h"
#include "toolkit/memory_service.h"
#include "toolkit/runtime_error.h"
#include "toolkit/runtime_state.h"
#include "toolkit/window_queries.h"

namespace toolkit {
namespace {

// The backend, once the control is known to be on the loaded window.
Backend& BackendFor(ControlRef control) {
  const detail::RuntimeState& state = detail::State();
  if (control.window < 0 || control.window >= static_cast<int>(state.windows.size()))
    RaiseRuntimeError(0, error_texts::kUnknownWindow);
  const WindowDescription* window = detail::LoadedWindow(control.window);
  if (window == nullptr) RaiseRuntimeError(0, error_texts::kWindowNotLoaded);
  if (control.control < 0 || control.control >= static_cast<int>(window->controls.size()))
    RaiseRuntimeError(0, error_texts::kUnknownWindow);
  return *state.backend;
}

}  // namespace

char* ReadControlText(ControlRef control) {
  const std::string text = BackendFor(control).ControlText(control.window, control.control);
  if (text.empty()) return nullptr;
  // The text heap takes 32-bit sizes; a longer text is kept to what it can hold.
  const std::size_t length = text.size() < 0xFFFFFFFEu ? text.size() : 0xFFFFFFFEu;
  auto* block = static_cast<char*>(AllocateMemory(static_cast<std::uint32_t>(length + 1)));
  std::memcpy(block, text.data(), length);
  block[length] = '\0';
  return block;
}

std::int32_t IsControlChecked(ControlRef control) {
  Backend& backend = BackendFor(control);
  if (!IsKind(*detail::LoadedWindow(control.window), control.control, ControlKind::kRadioBox))
    return 0;
  return backend.IsChecked(control.window, control.control) ? 1 : 0;
}

void SetControlText(ControlRef control, const char* text) {
  BackendFor(control).SetControlText(control.window, control.control, text == nullptr ? "" : text);
}

namespace {

// Marks the control in one of the window's by-control lists, and moves the focus on along the
// keyboard order when the control had it and now is out of reach: some window systems drop the
// focus of a control they disable or hide and leave the keys with nowhere to go.
void SetReach(ControlRef control, std::vector<bool> detail::WindowState::*list, bool reachable,
              void (Backend::*apply)(int, int, bool)) {
  Backend& backend = BackendFor(control);
  detail::WindowState& state =
      detail::State().windowStates[static_cast<std::size_t>(control.window)];
  std::vector<bool>& marks = state.*list;
  const auto index = static_cast<std::size_t>(control.control);
  if (marks.size() <= index) marks.resize(index + 1, false);
  marks[index] = !reachable;
  const bool losesFocus = !reachable && backend.FocusedControl(control.window) == control.control;
  (backend.*apply)(control.window, control.control, reachable);
  if (!losesFocus) return;
  const WindowDescription& window = *detail::LoadedWindow(control.window);
  const int next =
      NextEnabledInKeyboardOrder(window, detail::OutOfReach(state), control.control, false);
  if (next != kNoControl) backend.FocusControl(control.window, next);
}

}  // namespace

void SetControlEnabled(ControlRef control, bool enabled) {
  SetReach(control, &detail::WindowState::disabled, enabled, &Backend::SetEnabled);
}

void SetControlVisible(ControlRef control, bool visible) {
  SetReach(control, &detail::WindowState::hidden, visible, &Backend::SetVisible);
}

void SetTableContent(ControlRef control, TableContent content) {
  Backend& backend = BackendFor(control);
  if (!IsKind(*detail::LoadedWindow(control.window), control.control, ControlKind::kTable)) return;
  std::vector<TableContent>& tables =
      detail::State().windowStates[static_cast<std::size_t>(control.window)].tables;
  const auto index = static_cast<std::size_t>(control.control);
  if (tables.size() <= index) tables.resize(index + 1);
  tables[index] = std::move(content);
  backend.SetTable(control.window, control.control, tables[index]);
}

void SetChartContent(ControlRef control, const ChartContent& content) {
  Backend& backend = BackendFor(control);
  if (IsKind(*detail::LoadedWindow(control.window), control.control, ControlKind::kChart))
    backend.SetChart(control.window, control.control, content);
}

void CopyTextToClipboard(const char* text) {
  detail::State().backend->CopyToClipboard(text == nullptr ? "" : text);
}

}  // namespace toolkit
