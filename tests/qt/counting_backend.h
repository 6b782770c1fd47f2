// A backend that forwards everything to another one and counts what the toolkit asked of it, so
// that tests observe recalculations at the toolkit's boundary (texts set on 标签2) and the end of
// the window, without hooks in the program.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "toolkit/backend.h"

namespace qt_tests {

class CountingBackend final : public toolkit::Backend {
 public:
  explicit CountingBackend(toolkit::Backend& native) : native_(native) {}

  // What the tests may change.
  std::optional<toolkit::ScreenSize> screen;         // else the native screen's
  std::uint32_t refuseAllocationsFrom = UINT32_MAX;  // the heap refuses blocks this large

  // What the toolkit did.
  std::vector<int> textsSet;  // SetControlText calls per control since the window was created
  bool destroyed = false;
  bool quitRequested = false;

  BlockHeap Heap() override;
  void EnterProgramFolder() override { native_.EnterProgramFolder(); }
  toolkit::ScreenSize PrimaryScreenSize() override;
  bool CreateWindow(const toolkit::WindowDescription& window, int left, int top) override;
  void ShowWindow() override { native_.ShowWindow(); }
  void DestroyWindow() override;
  std::string ControlText(int control) override { return native_.ControlText(control); }
  void SetControlText(int control, std::string_view text) override;
  bool IsChecked(int control) override { return native_.IsChecked(control); }
  void SetChecked(int control, bool checked) override { native_.SetChecked(control, checked); }
  int FocusedControl() override { return native_.FocusedControl(); }
  void FocusControl(int control) override { native_.FocusControl(control); }
  int SelectionStart(int control) override { return native_.SelectionStart(control); }
  void SetCaret(int control, int position) override { native_.SetCaret(control, position); }
  void ShowErrorBox(std::string_view message) override { native_.ShowErrorBox(message); }
  void RunLoop() override { native_.RunLoop(); }
  void QuitLoop() override;

 private:
  toolkit::Backend& native_;
};

}  // namespace qt_tests
