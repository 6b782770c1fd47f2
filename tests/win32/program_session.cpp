#include "tests/win32/program_session.h"

#include "calc/plan_state.h"
#include "toolkit/win32/win32_backend.h"
#include "ui/app.h"

namespace win32_tests {

int RunSession(const std::function<void(CountingBackend&, Win32Driver&)>& session) {
  toolkit::win32::Win32Backend native;
  CountingBackend backend(native);
  backend.whileLooping = [&] {
    Win32Driver driver(backend);
    session(backend, driver);
    driver.Finish();
  };
  planState = PlanState{};
  return RunProgram(backend);
}

}  // namespace win32_tests
