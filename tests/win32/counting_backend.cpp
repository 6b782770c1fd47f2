/*
 * Records calls for the tests and passes them on to native_, except that RunLoop runs whileLooping
 * in place of the native loop, so the session ends when that callback returns.
 */
#include "tests/win32/counting_backend.h"

namespace win32_tests {

bool CountingBackend::CreateWindow(const toolkit::WindowDescription& window, int left, int top) {
  textsSet.assign(window.controls.size(), 0);
  destroyed = false;
  quitRequested = false;
  return native_.CreateWindow(window, left, top);
}

void CountingBackend::DestroyWindow() {
  destroyed = true;
  native_.DestroyWindow();
}

void CountingBackend::SetControlText(int control, std::string_view text) {
  // An index outside the current window is forwarded but not counted.
  if (control >= 0 && control < static_cast<int>(textsSet.size()))
    ++textsSet[static_cast<std::size_t>(control)];
  native_.SetControlText(control, text);
}

void CountingBackend::RunLoop() {
  if (whileLooping) whileLooping();
}

void CountingBackend::QuitLoop() {
  quitRequested = true;
  native_.QuitLoop();
}

}  // namespace win32_tests
