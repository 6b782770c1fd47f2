/*
 * Wraps the native backend in the counting one for RunProgramWith, whose callback plays the
 * session and then has Finish close the window.
 */
#include "tests/win32/program_session.h"

#include "tests/support/program_start.h"
#include "toolkit/win32/win32_backend.h"

namespace win32_tests {

int RunSession(const std::function<void(CountingBackend&, Win32Driver&)>& session) {
  toolkit::win32::Win32Backend native;
  CountingBackend backend(native);
  return RunProgramWith(backend, [&] {
    Win32Driver driver(backend);
    session(backend, driver);
    driver.Finish();
  });
}

}  // namespace win32_tests
