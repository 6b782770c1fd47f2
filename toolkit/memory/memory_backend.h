// A backend without a window system: every native widget is a record in memory. It behaves as
// the native backends do where the toolkit can tell (a text set on an edit box is reported back
// as a change, the control losing the focus reports it), so the toolkit's behaviour and the
// program's scenarios run headless. Tests reach into its records directly and act as the user
// through the helpers of memory_input.h.
//
// It holds any number of windows, one of them active. Positions within a text are byte offsets.
//
// It is also where a new backend starts: every method of the contract (backend.h) is here with
// nothing native in the way, and memory_input.h shows in which order a user's input must become
// reports. A native backend lives in a folder of toolkit/ named as CALC_BACKEND names it, with a
// CMakeLists.txt that defines the library toolkit_native, whose NativeBackend()
// (native_backend.h) returns it; its own suites go in the folder of the same name in tests/.
// The build and the layer check (tests/layers/check_includes) find both folders by that name.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "convert/block_heap.h"
#include "toolkit/backend.h"

namespace toolkit::memory {

struct ControlState {
  std::string text;
  bool checked = false;
  bool enabled = true;
  int selectionStart = 0;  // the anchor; the selection runs from the smaller of the two
  int selectionEnd = 0;    // the caret
  int textsSet = 0;        // SetControlText calls since the window was created
  bool visible = true;
  TableContent table;             // tables: the rows set
  std::vector<int> selectedRows;  // tables: what the user selected
  ChartContent chart;             // charts: the bars set
  std::string accessibleName;     // charts: the name a screen reader reads, CP936
};

struct WindowState {
  const WindowDescription* description = nullptr;  // null until created and once destroyed
  Rect outerRect{};
  bool shown = false;
  bool destroyed = false;
  std::vector<ControlState> controls;
  int focused = kNoControl;  // the window's own focus; the keyboard's only while it is active
};

class MemoryBackend final : public Backend {
 public:
  // What the test can set before the window is loaded.
  ScreenSize screen{1920, 1080};
  // The screen less its panels; the whole screen when empty.
  Rect availableArea{};
  bool refuseWindow = false;
  // Called with the error box's message while the box is "open"; the box closes on return.
  std::function<void(std::string_view)> onErrorBox;
  // Called by RunLoop as the user's session: the loop returns once it does.
  std::function<void()> whileLooping;
  // The save dialog's answer; nothing: the user cancels.
  std::optional<std::filesystem::path> savePath;
  std::filesystem::path documentsFolder;
  // The system calls of a save; the platform's when null (the tests' files are real).
  FileSystem* files = nullptr;
  // What Heap() hands out; tests that count blocks or refuse them give it their own.
  BlockHeap heap = RuntimeHeap();

  // What the toolkit did.
  bool quitRequested = false;
  int programFolderEntered = 0;
  std::vector<std::string> errorBoxes;
  std::vector<std::string> messageBoxes;
  std::vector<std::string> proposedNames;              // the names the save dialog proposed
  std::vector<std::filesystem::path> proposedFolders;  // and the folders it opened in
  std::string clipboard;
  int activeWindow = kNoWindow;  // the window holding the activation; none: another program's

  BlockHeap Heap() override;
  void EnterProgramFolder() override;
  ScreenSize PrimaryScreenSize() override;
  Rect AvailableArea(int window) override;
  bool CreateWindow(int window, const WindowDescription& description, Rect outer) override;
  void ShowWindow(int window) override;
  void DestroyWindow(int window) override;
  Rect WindowRect(int window) override;
  void RaiseWindow(int window) override;
  std::string ControlText(int window, int control) override;
  void SetControlText(int window, int control, std::string_view text) override;
  bool IsChecked(int window, int control) override;
  void SetChecked(int window, int control, bool checked) override;
  void SetEnabled(int window, int control, bool enabled) override;
  void SetVisible(int window, int control, bool visible) override;
  void SetTable(int window, int control, const TableContent& content) override;
  std::vector<int> SelectedRows(int window, int control) override;
  void SetChart(int window, int control, const ChartContent& content) override;
  int FocusedControl(int window) override;
  void FocusControl(int window, int control) override;
  int SelectionStart(int window, int control) override;
  void SetCaret(int window, int control, int position) override;
  void ShowErrorBox(std::string_view message) override;
  void ShowMessageBox(int window, std::string_view message) override;
  void CopyToClipboard(std::string_view text) override;
  std::optional<FilePath> AskSavePath(int window, const FilePath& folder,
                                      std::string_view proposedName) override;
  FilePath DocumentsFolder() override;
  FileSystem& Files() override;
  std::string ErrorReason(std::error_code error) override;
  void RunLoop() override;
  void QuitLoop() override;

  // A window by its number, created on first use as one that never existed.
  WindowState& Window(int window);
  // A control of the window (the start window when none is named).
  ControlState& State(int control) { return State(0, control); }
  ControlState& State(int window, int control);
  bool IsKind(int window, int control, ControlKind kind);
  // The activation goes to the window: the active one reports its deactivation and loses its
  // focus, then the window reports its activation.
  void Activate(int window);

 private:
  std::vector<WindowState> windows_;
};

}  // namespace toolkit::memory
