#include "ui/app.h"

#include "toolkit/toolkit.h"
#include "ui/floating_point.h"
#include "ui/main_window.h"

namespace {

void DoNothing() {}

constexpr int kStartWindow = 0;

}  // namespace

int RunProgram(toolkit::Backend& backend) {
  static const toolkit::WindowDescription* const windows[] = {&MainWindow()};
  toolkit::StartRuntime(backend, windows);
  ResetFloatingPoint();
  // planState starts zeroed: nothing to initialise.
  toolkit::SetEndRoutine(DoNothing);
  toolkit::LoadStartWindow(kStartWindow);
  toolkit::RunMessageLoop();
  return 0;
}
