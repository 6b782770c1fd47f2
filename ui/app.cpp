#include "ui/app.h"

#include "calc/plan_state.h"
#include "toolkit/runtime.h"
#include "ui/floating_point.h"
#include "ui/main_window.h"
#include "ui/toolkit_window_ops.h"

namespace {

void DoNothing() {}

constexpr int kStartWindow = 0;

}  // namespace

int RunProgram(toolkit::Backend& backend) {
  static const toolkit::WindowDescription* const windows[] = {&MainWindow()};
  toolkit::StartRuntime(backend, windows);
  ResetFloatingPoint();
  InstallWindowOps(ToolkitWindowOps());
  // Every run starts from no plan, as the first one does (tests run the program many times).
  planState = PlanState{};
  toolkit::SetEndRoutine(DoNothing);
  toolkit::LoadStartWindow(kStartWindow);
  toolkit::RunMessageLoop();
  return 0;
}
