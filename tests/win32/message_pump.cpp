/*
 * Drains the thread's queue without blocking, or again and again until a deadline, and reports a
 * WM_QUIT as a result instead of stopping at it.
 */
#include "tests/win32/message_pump.h"

namespace win32_tests {

bool Pump() {
  bool quit = false;
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      quit = true;
      continue;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return quit;
}

bool Settle(DWORD milliseconds) {
  bool quit = Pump();
  const ULONGLONG end = GetTickCount64() + milliseconds;
  for (ULONGLONG now = GetTickCount64(); now < end; now = GetTickCount64()) {
    // Sleeps only for the time left, so a quiet queue still ends on time.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(end - now), QS_ALLINPUT);
    quit = Pump() || quit;
  }
  return quit;
}

}  // namespace win32_tests
