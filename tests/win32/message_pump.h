// Running the thread's messages from a test, as the program's loop would between two inputs.
#pragma once

#include "toolkit/win32/windows_api.h"

namespace win32_tests {

// Dispatches every message queued now (translating keys as the loop does). true when WM_QUIT
// was among them.
bool Pump();

// Dispatches messages for a while, so that what the window system sends on its own after a
// window is shown (activation, painting) has arrived. true when WM_QUIT was among them.
bool Settle(DWORD milliseconds);

}  // namespace win32_tests
