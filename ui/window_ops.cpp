#include "ui/window_ops.h"

#include "toolkit/toolkit.h"

namespace {

// The main window is the only window of the table handed to the toolkit.
constexpr int kMainWindow = 0;

toolkit::ControlRef InMainWindow(Control control) {
  return {kMainWindow, static_cast<int>(control)};
}

}  // namespace

char* ReadControlText(Control control) {
  return toolkit::ReadControlText(InMainWindow(control));
}

std::int32_t IsControlChecked(Control control) {
  return toolkit::IsControlChecked(InMainWindow(control));
}

void SetControlText(Control control, const char* text) {
  toolkit::SetControlText(InMainWindow(control), text);
}

void* AllocateMemory(std::uint32_t size) {
  return toolkit::AllocateMemory(size);
}

void ReleaseMemory(void* block) {
  toolkit::ReleaseMemory(block);
}
