#include "ui/app.h"

#include "calc/plan_state.h"
#include "toolkit/runtime.h"
#include "ui/floating_point.h"
#include "ui/program_windows.h"
#include "ui/toolkit_window_ops.h"

namespace {

void DoNothing() {}

}  // namespace

int RunProgram(toolkit::Backend& backend) {
  toolkit::StartRuntime(backend, ProgramWindows());
  ResetFloatingPoint();
  InstallWindowOps(ToolkitWindowOps());
  // Every run starts from no plan, as the first one does (tests run the program many times).
  planState = PlanState{};
  toolkit::SetEndRoutine(DoNothing);
  toolkit::LoadStartWindow(kMainWindow);
  toolkit::RunMessageLoop();
  return 0;
}
