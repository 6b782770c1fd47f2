/*
 * Adapts the toolkit to WindowOps: three wrappers turn a MainWindowControl into a ControlRef for
 * window 0, and the memory functions go in directly.
 */
#include "ui/toolkit_window_ops.h"

#include "toolkit/control_operations.h"
#include "toolkit/memory_service.h"
#include "ui/program_windows.h"

namespace {

char* ReadText(MainWindowControl control) {
  return toolkit::ReadControlText(ControlRefOf(control));
}

std::int32_t IsChecked(MainWindowControl control) {
  return toolkit::IsControlChecked(ControlRefOf(control));
}

void SetText(MainWindowControl control, const char* text) {
  toolkit::SetControlText(ControlRefOf(control), text);
}

}  // namespace

WindowOps ToolkitWindowOps() {
  // The values must follow the field order of WindowOps.
  return {ReadText, IsChecked, SetText, toolkit::AllocateMemory, toolkit::ReleaseMemory};
}
