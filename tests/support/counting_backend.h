// A backend that forwards everything to a native one and records what the toolkit asked of it,
// so that a backend's tests observe recalculations at the toolkit's boundary (texts set on 标签2)
// and the end of the window, without hooks in the program. Tests may also give it another
// screen size, the counting heap (tests/support/counting_heap.h) refusing large blocks, and a
// session to run in place of the loop.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/support/counting_heap.h"
#include "toolkit/backend.h"

template <class NativeBackend = toolkit::Backend>
class CountingBackend final : public toolkit::Backend {
 public:
  explicit CountingBackend(NativeBackend& native) : native_(native) {}

  // What the tests may change.
  std::optional<toolkit::ScreenSize> screen;  // else the native screen's
  std::uint32_t heapLimit = UINT32_MAX;       // below it: the counting heap, refusing larger blocks
  std::function<void()> whileLooping;         // runs in place of the native loop
  // The save dialog's answer in place of the native dialog (an inner nothing: cancelled).
  std::optional<std::optional<std::filesystem::path>> saveDialogAnswer;
  bool answerMessageBoxes = false;  // message boxes are recorded and closed at once

  // What the toolkit did.
  // SetControlText calls per window and control since the window was created.
  std::map<std::pair<int, int>, int> textsSet;
  bool destroyed = false;  // of the start window (window 0)
  std::vector<std::string> messageBoxes;
  bool quitRequested = false;

  NativeBackend& Native() { return native_; }
  int& TextsSet(toolkit::ControlRef control) { return textsSet[{control.window, control.control}]; }

  BlockHeap Heap() override {
    if (heapLimit == UINT32_MAX) return native_.Heap();
    return CountingHeap(heapLimit);
  }
  void EnterProgramFolder() override { native_.EnterProgramFolder(); }
  toolkit::ScreenSize PrimaryScreenSize() override {
    return screen ? *screen : native_.PrimaryScreenSize();
  }
  toolkit::Rect AvailableArea(int window) override {
    if (screen) return {0, 0, screen->width, screen->height};
    return native_.AvailableArea(window);
  }
  bool CreateWindow(int window, const toolkit::WindowDescription& description,
                    toolkit::Rect outer) override {
    std::erase_if(textsSet, [window](const auto& entry) { return entry.first.first == window; });
    if (window == 0) {
      destroyed = false;
      quitRequested = false;
    }
    return native_.CreateWindow(window, description, outer);
  }
  void ShowWindow(int window) override { native_.ShowWindow(window); }
  void DestroyWindow(int window) override {
    if (window == 0) destroyed = true;
    native_.DestroyWindow(window);
  }
  toolkit::Rect WindowRect(int window) override { return native_.WindowRect(window); }
  void RaiseWindow(int window) override { native_.RaiseWindow(window); }
  std::string ControlText(int window, int control) override {
    return native_.ControlText(window, control);
  }
  void SetControlText(int window, int control, std::string_view text) override {
    ++textsSet[{window, control}];
    native_.SetControlText(window, control, text);
  }
  bool IsChecked(int window, int control) override { return native_.IsChecked(window, control); }
  void SetChecked(int window, int control, bool checked) override {
    native_.SetChecked(window, control, checked);
  }
  void SetEnabled(int window, int control, bool enabled) override {
    native_.SetEnabled(window, control, enabled);
  }
  void SetVisible(int window, int control, bool visible) override {
    native_.SetVisible(window, control, visible);
  }
  void SetTable(int window, int control, const toolkit::TableContent& content) override {
    native_.SetTable(window, control, content);
  }
  std::vector<int> SelectedRows(int window, int control) override {
    return native_.SelectedRows(window, control);
  }
  void SetChart(int window, int control, const toolkit::ChartContent& content) override {
    native_.SetChart(window, control, content);
  }
  int FocusedControl(int window) override { return native_.FocusedControl(window); }
  void FocusControl(int window, int control) override { native_.FocusControl(window, control); }
  int SelectionStart(int window, int control) override {
    return native_.SelectionStart(window, control);
  }
  void SetCaret(int window, int control, int position) override {
    native_.SetCaret(window, control, position);
  }
  void ShowErrorBox(std::string_view message) override { native_.ShowErrorBox(message); }
  void ShowMessageBox(int window, std::string_view message) override {
    messageBoxes.emplace_back(message);
    if (answerMessageBoxes) return;
    native_.ShowMessageBox(window, message);
  }
  void CopyToClipboard(std::string_view text) override { native_.CopyToClipboard(text); }
  std::optional<toolkit::FilePath> AskSavePath(int window, const toolkit::FilePath& folder,
                                               std::string_view proposedName) override {
    if (!saveDialogAnswer) return native_.AskSavePath(window, folder, proposedName);
    if (!*saveDialogAnswer) return std::nullopt;
    return (*saveDialogAnswer)->native();
  }
  toolkit::FilePath DocumentsFolder() override { return native_.DocumentsFolder(); }
  toolkit::FileSystem& Files() override { return native_.Files(); }
  std::string ErrorReason(std::error_code error) override { return native_.ErrorReason(error); }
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
