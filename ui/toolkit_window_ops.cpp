#include "ui/toolkit_window_ops.h"

#include "toolkit/control_operations.h"
#include "toolkit/memory_service.h"

namespace {

// The main window is the only window of the table handed to the toolkit.
constexpr int kMainWindow = 0;

toolkit::ControlRef InMainWindow(Control control) {
  return {kMainWindow, static_cast<int>(control)};
}

char* ReadText(Control control) {
  return toolkit::ReadControlText(InMainWindow(control));
}

std::int32_t IsChecked(Control control) {
  return toolkit::IsControlChecked(InMainWindow(control));
}

void SetText(Control control, const char* text) {
  toolkit::SetControlText(InMainWindow(control), text);
}

}  // namespace

WindowOps ToolkitWindowOps() {
  return {ReadText, IsChecked, SetText, toolkit::AllocateMemory, toolkit::ReleaseMemory};
}
