// A backend that forwards everything to a native one and records what the toolkit asked of it,
// so that a backend's tests observe recalculations at the toolkit's boundary (texts set on 标签2)
// and the end of the window, without hooks in the program. Tests may also give it another
// screen size, a heap that refuses large blocks, and a session to run in place of the loop.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/counting_heap.h"
#include "toolkit/backend.h"

namespace scenarios {

template <class NativeBackend = toolkit::Backend>
class CountingBackend final : public toolkit::Backend {
 public:
  explicit CountingBackend(NativeBackend& native) : native_(native) {}

  // What the tests may change.
  std::optional<toolkit::ScreenSize> screen;         // else the native screen's
  std::uint32_t refuseAllocationsFrom = UINT32_MAX;  // the heap refuses blocks this large
  std::function<void()> whileLooping;                // runs in place of the native loop

  // What the toolkit did.
  std::vector<int> textsSet;  // SetControlText calls per control since the window was created
  bool destroyed = false;
  bool quitRequested = false;

  NativeBackend& Native() { return native_; }

  BlockHeap Heap() override {
    if (refuseAllocationsFrom == UINT32_MAX) return native_.Heap();
    return CountingHeap(refuseAllocationsFrom - 1);
  }
  void EnterProgramFolder() override { native_.EnterProgramFolder(); }
  toolkit::ScreenSize PrimaryScreenSize() override {
    return screen ? *screen : native_.PrimaryScreenSize();
  }
  bool CreateWindow(const toolkit::WindowDescription& window, int left, int top) override {
    textsSet.assign(window.controls.size(), 0);
    destroyed = false;
    quitRequested = false;
    return native_.CreateWindow(window, left, top);
  }
  void ShowWindow() override { native_.ShowWindow(); }
  void DestroyWindow() override {
    destroyed = true;
    native_.DestroyWindow();
  }
  std::string ControlText(int control) override { return native_.ControlText(control); }
  void SetControlText(int control, std::string_view text) override {
    if (control >= 0 && control < static_cast<int>(textsSet.size()))
      ++textsSet[static_cast<std::size_t>(control)];
    native_.SetControlText(control, text);
  }
  bool IsChecked(int control) override { return native_.IsChecked(control); }
  void SetChecked(int control, bool checked) override { native_.SetChecked(control, checked); }
  int FocusedControl() override { return native_.FocusedControl(); }
  void FocusControl(int control) override { native_.FocusControl(control); }
  int SelectionStart(int control) override { return native_.SelectionStart(control); }
  void SetCaret(int control, int position) override { native_.SetCaret(control, position); }
  void ShowErrorBox(std::string_view message) override { native_.ShowErrorBox(message); }
  void RunLoop() override {
    if (whileLooping)
      whileLooping();
    else
      native_.RunLoop();
  }
  void QuitLoop() override {
    quitRequested = true;
    native_.QuitLoop();
  }

 private:
  NativeBackend& native_;
};

}  // namespace scenarios
