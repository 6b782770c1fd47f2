// A backend without a window system: every native widget is a record in memory. It behaves as
// the native backends do where the toolkit can tell (a text set on an edit box is reported back
// as a change, the control losing the focus reports it), so the toolkit's behaviour and the
// program's scenarios run headless. Tests reach into its records directly and act as the user
// through the helpers of memory_input.h.
//
// It holds one window. Positions within a text are byte offsets.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/backend.h"

namespace toolkit::memory {

struct ControlState {
  std::string text;
  bool checked = false;
  int selectionStart = 0;  // the anchor; the selection runs from the smaller of the two
  int selectionEnd = 0;    // the caret
  int textsSet = 0;        // SetControlText calls since the window was created
};

class MemoryBackend final : public Backend {
 public:
  // What the test can set before the window is loaded.
  ScreenSize screen{1920, 1080};
  bool refuseWindow = false;
  // Called with the error box's message while the box is "open"; the box closes on return.
  std::function<void(std::string_view)> onErrorBox;
  // Called by RunLoop as the user's session: the loop returns once it does.
  std::function<void()> whileLooping;

  // What the toolkit did.
  const WindowDescription* window = nullptr;
  Rect outerRect{};
  bool shown = false;
  bool destroyed = false;
  bool quitRequested = false;
  int programFolderEntered = 0;
  std::vector<std::string> errorBoxes;
  std::vector<ControlState> controls;
  int focused = kNoControl;

  BlockHeap Heap() override;
  void EnterProgramFolder() override;
  ScreenSize PrimaryScreenSize() override;
  bool CreateWindow(const WindowDescription& description, int left, int top) override;
  void ShowWindow() override;
  void DestroyWindow() override;
  std::string ControlText(int control) override;
  void SetControlText(int control, std::string_view text) override;
  bool IsChecked(int control) override;
  void SetChecked(int control, bool checked) override;
  int FocusedControl() override;
  void FocusControl(int control) override;
  int SelectionStart(int control) override;
  void SetCaret(int control, int position) override;
  void ShowErrorBox(std::string_view message) override;
  void RunLoop() override;
  void QuitLoop() override;

  bool IsEditBox(int control) const;
  bool IsRadioBox(int control) const;
  ControlState& State(int control);
};

// The heap Heap() hands out: the C runtime heap, counted, refusing on request.
struct HeapCounters {
  std::int64_t live = 0;  // blocks allocated and not yet released
  std::int64_t allocations = 0;
};
HeapCounters& Counters();
// Allocations of at least this many bytes are refused from now on (for the failure tests, which
// run in a child process).
void RefuseAllocationsFrom(std::uint32_t size);

}  // namespace toolkit::memory
