// Runs the program's entry routine on the Windows backend with a test's session in place of the
// user: the session runs inside the message loop, on the shown window, and the window is closed
// afterwards as its close button does.
#pragma once

#include <functional>

#include "tests/win32/win32_driver.h"

namespace win32_tests {

// The entry routine's exit code.
int RunSession(const std::function<void(CountingBackend&, Win32Driver&)>& session);

}  // namespace win32_tests
