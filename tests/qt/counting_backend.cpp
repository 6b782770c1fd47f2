/*
 * Stands between the program and a native backend: window calls are recorded for the test and then
 * passed on to native_, while the heap and the screen size can be set by the test. Creating a
 * window resets the records of the one before.
 */
#include "tests/qt/counting_backend.h"

#include <cstdlib>

namespace qt_tests {
namespace {

std::uint32_t refusedFrom = UINT32_MAX;

void* AllocateUnlessRefused(std::uint32_t size) {
  return size >= refusedFrom ? nullptr : std::malloc(size);
}

}  // namespace

BlockHeap CountingBackend::Heap() {
  // The allocator is a free function that cannot see the backend, so the limit is copied here. A
  // later change needs another call to Heap.
  refusedFrom = refuseAllocationsFrom;
  return {AllocateUnlessRefused, std::free};
}

toolkit::ScreenSize CountingBackend::PrimaryScreenSize() {
  return screen ? *screen : native_.PrimaryScreenSize();
}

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
  if (control >= 0 && control < static_cast<int>(textsSet.size()))
    ++textsSet[static_cast<std::size_t>(control)];
  native_.SetControlText(control, text);
}

void CountingBackend::QuitLoop() {
  quitRequested = true;
  native_.QuitLoop();
}

}  // namespace qt_tests
