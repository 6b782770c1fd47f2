/*
 * Walks a window table from its windows down to their controls, bindings, menu items and
 * shortcuts, and gives up at the first entry it cannot accept. The order inside a window matters:
 * a binding's control index is checked against the list before EventCount uses it to look up the
 * control's kind.
 */
#include "toolkit/window_table.h"

namespace toolkit {
namespace {

// The events a control of this kind can raise (the window itself for kWindowItself).
int EventCount(const WindowDescription& window, int control) {
  if (control == kWindowItself) return 3;  // created, close request, being destroyed
  switch (window.controls[static_cast<std::size_t>(control)].kind) {
    case ControlKind::kEditBox:
      return 2;  // content changed, lost focus
    case ControlKind::kRadioBox:
      return 1;  // clicked
    case ControlKind::kButton:
      return 1;  // clicked
    case ControlKind::kLabel:
    case ControlKind::kTextView:
    case ControlKind::kTable:
    case ControlKind::kChart:
      return 0;
  }
  return 0;
}

bool IsKnownKind(ControlKind kind) {
  // An enum class can hold any value of its underlying byte, so a kind made from a number need not
  // be one of those named.
  return kind == ControlKind::kEditBox || kind == ControlKind::kLabel ||
         kind == ControlKind::kRadioBox || kind == ControlKind::kTextView ||
         kind == ControlKind::kButton || kind == ControlKind::kTable || kind == ControlKind::kChart;
}

bool IsReadableWindow(const WindowDescription& window) {
  if (window.controls.empty()) return false;
  for (const ControlDescription& control : window.controls) {
    if (!IsKnownKind(control.kind)) return false;
  }
  for (const Binding& binding : window.bindings) {
    if (binding.routine == nullptr) return false;
    // The size is cast to int to keep the comparison signed: kWindowItself (-1) passes, where an
    // unsigned comparison would turn it into a huge index and refuse it.
    if (binding.control < kWindowItself ||
        binding.control >= static_cast<int>(window.controls.size()))
      return false;
    // Events count from 0, so an edit box, with two, takes 0 and 1 and refuses 2.
    if (binding.event < 0 || binding.event >= EventCount(window, binding.control)) return false;
  }
  for (const MenuItem& item : window.menu) {
    if (item.text == nullptr || item.routine == nullptr) return false;
  }
  for (const Shortcut& shortcut : window.shortcuts) {
    if (shortcut.routine == nullptr) return false;
  }
  return true;
}

}  // namespace

bool IsReadableTable(std::span<const WindowDescription* const> windows) {
  if (windows.empty()) return false;
  for (const WindowDescription* window : windows) {
    if (window == nullptr || !IsReadableWindow(*window)) return false;
  }
  return true;
}

}  // namespace toolkit
