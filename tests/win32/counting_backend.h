// The Windows backend as the program gets it, with what the tests need to see at the boundary:
// how often the toolkit set each control's text, whether it destroyed the window and asked the
// loop to quit. The message loop is the test's session: RunLoop runs it and returns when it does.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/backend.h"
#include "toolkit/win32/win32_backend.h"

namespace win32_tests {

class CountingBackend final : public toolkit::Backend {
 public:
  explicit CountingBackend(toolkit::win32::Win32Backend& native) : native_(native) {}

  std::function<void()> whileLooping;
  std::vector<int> textsSet;  // per control, since the window was created
  bool destroyed = false;
  bool quitRequested = false;

  toolkit::win32::Win32Backend& Native() { return native_; }

  BlockHeap Heap() override { return native_.Heap(); }
  void EnterProgramFolder() override { native_.EnterProgramFolder(); }
  toolkit::ScreenSize PrimaryScreenSize() override { return native_.PrimaryScreenSize(); }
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
  void RunLoop() override;
  void QuitLoop() override;

 private:
  toolkit::win32::Win32Backend& native_;
};

}  // namespace win32_tests
