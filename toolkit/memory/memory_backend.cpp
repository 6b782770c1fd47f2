/*
 * Keeps windows and controls as plain records in memory, which the backend calls read and change.
 * What would reach the user, such as boxes and the clipboard, is stored in members instead, and
 * answers such as the save path or a refused window come from members too. Changes of activation,
 * focus and edit box text are passed on through the Report calls, after the record they concern is
 * updated where a handler could look at it.
 */
#include "toolkit/memory/memory_backend.h"

#include <algorithm>
#include <filesystem>

#include "toolkit/error_reasons.h"
#include "toolkit/memory_service.h"

namespace toolkit::memory {
namespace {

// The text's size is itself a valid position, the caret after the last byte: in "abc", 7 becomes 3
// and -2 becomes 0.
int Clamp(int position, const std::string& text) {
  return std::clamp(position, 0, static_cast<int>(text.size()));
}

}  // namespace

BlockHeap MemoryBackend::Heap() {
  return heap;
}

void MemoryBackend::EnterProgramFolder() {
  ++programFolderEntered;
}

ScreenSize MemoryBackend::PrimaryScreenSize() {
  return screen;
}

Rect MemoryBackend::AvailableArea(int) {
  // A width of 0 or less counts as no area set, and the whole screen is then available.
  if (availableArea.width > 0) return availableArea;
  return {0, 0, screen.width, screen.height};
}

bool MemoryBackend::CreateWindow(int window, const WindowDescription& description, Rect outer) {
  if (refuseWindow) return false;
  WindowState& created = Window(window);
  // Nothing of an earlier window with the same index may carry over.
  created = WindowState{};
  // Only the pointer is kept, so the description has to outlive the window.
  created.description = &description;
  created.outerRect = outer;
  quitRequested = false;
  for (const ControlDescription& control : description.controls) {
    ControlState state;
    if (control.text != nullptr) state.text = control.text;
    state.checked = control.kind == ControlKind::kRadioBox && control.checked;
    // One record for each described control, in the same order, so that one index serves both
    // lists.
    created.controls.push_back(state);
  }
  return true;
}

void MemoryBackend::ShowWindow(int window) {
  Window(window).shown = true;
  Activate(window);
}

void MemoryBackend::DestroyWindow(int window) {
  WindowState& destroyed = Window(window);
  // The control records stay readable; the null description is what tells IsKind and Activate that
  // the window is gone.
  destroyed.description = nullptr;
  destroyed.shown = false;
  destroyed.destroyed = true;
  destroyed.focused = kNoControl;
  // Cleared directly and not through Activate, so destroying a window reports neither a
  // deactivation nor a lost focus.
  if (activeWindow == window) activeWindow = kNoWindow;
}

Rect MemoryBackend::WindowRect(int window) {
  return Window(window).outerRect;
}

void MemoryBackend::RaiseWindow(int window) {
  Activate(window);
}

std::string MemoryBackend::ControlText(int window, int control) {
  const std::string& text = State(window, control).text;
  return AllocateOrReport(text.size() + 1, [&] { return text; });
}

void MemoryBackend::SetControlText(int window, int control, std::string_view text) {
  ControlState& state = State(window, control);
  state.text = std::string(text);
  // The old selection could lie past the end of a shorter text.
  state.selectionStart = state.selectionEnd = 0;
  ++state.textsSet;
  if (IsKind(window, control, ControlKind::kEditBox)) ReportContentChanged(window, control);
}

bool MemoryBackend::IsChecked(int window, int control) {
  return State(window, control).checked;
}

void MemoryBackend::SetChecked(int window, int control, bool checked) {
  State(window, control).checked = checked;
}

void MemoryBackend::SetEnabled(int window, int control, bool enabled) {
  State(window, control).enabled = enabled;
}

void MemoryBackend::SetVisible(int window, int control, bool visible) {
  State(window, control).visible = visible;
}

void MemoryBackend::SetTable(int window, int control, const TableContent& content) {
  ControlState& state = State(window, control);
  state.table = content;
  state.text = AllRowsText(content);
  // The selected rows were indices into the old content.
  state.selectedRows.clear();
}

std::vector<int> MemoryBackend::SelectedRows(int window, int control) {
  return State(window, control).selectedRows;
}

void MemoryBackend::SetChart(int window, int control, const ChartContent& content) {
  ControlState& state = State(window, control);
  state.chart = content;
  state.accessibleName = ChartAccessibleName(content);
}

int MemoryBackend::FocusedControl(int window) {
  // A window that is not active may have a focused control on record, but that control does not
  // have the keyboard.
  return window == activeWindow ? Window(window).focused : kNoControl;
}

void MemoryBackend::FocusControl(int window, int control) {
  WindowState& target = Window(window);
  if (control == target.focused) return;
  const int losing = target.focused;
  // Changed before the report, so that a handler asking for the focus already finds the new
  // control.
  target.focused = control;
  // Only the active window's control had the keyboard to lose.
  if (losing != kNoControl && window == activeWindow) ReportFocusLost(window, losing);
}

int MemoryBackend::SelectionStart(int window, int control) {
  const ControlState& state = State(window, control);
  // The end may lie before the start: 5 and 2 give 2.
  return std::min(state.selectionStart, state.selectionEnd);
}

void MemoryBackend::SetCaret(int window, int control, int position) {
  ControlState& state = State(window, control);
  state.selectionStart = state.selectionEnd = Clamp(position, state.text);
}

void MemoryBackend::ShowErrorBox(std::string_view message) {
  errorBoxes.emplace_back(message);
  if (onErrorBox) onErrorBox(message);
}

void MemoryBackend::ShowMessageBox(int, std::string_view message) {
  messageBoxes.emplace_back(message);
}

void MemoryBackend::CopyToClipboard(std::string_view text) {
  clipboard = std::string(text);
}

std::optional<FilePath> MemoryBackend::AskSavePath(int, const FilePath& folder,
                                                   std::string_view proposedName) {
  // Both proposals are recorded even when no savePath is set, which the caller sees as a cancelled
  // dialog.
  proposedFolders.emplace_back(folder);
  proposedNames.emplace_back(proposedName);
  if (!savePath) return std::nullopt;
  return savePath->native();
}

FilePath MemoryBackend::DocumentsFolder() {
  return documentsFolder.native();
}

FileSystem& MemoryBackend::Files() {
  return files == nullptr ? PlatformFileSystem() : *files;
}

std::string MemoryBackend::ErrorReason(std::error_code error) {
  return ErrorReasonText(error);
}

void MemoryBackend::RunLoop() {
  // The whole loop is one call of whileLooping; QuitLoop only sets a flag and does not interrupt
  // it.
  if (whileLooping) whileLooping();
}

void MemoryBackend::QuitLoop() {
  quitRequested = true;
}

WindowState& MemoryBackend::Window(int window) {
  const auto index = static_cast<std::size_t>(window);
  // Growing may move the records, so a reference from here must not be kept across a call with a
  // higher index.
  if (windows_.size() <= index) windows_.resize(index + 1);
  return windows_[index];
}

ControlState& MemoryBackend::State(int window, int control) {
  // The checked access throws std::out_of_range for a control without a record, a negative index
  // included.
  return Window(window).controls.at(static_cast<std::size_t>(control));
}

bool MemoryBackend::IsKind(int window, int control, ControlKind kind) {
  const WindowDescription* description = Window(window).description;
  return description != nullptr && control >= 0 &&
         control < static_cast<int>(description->controls.size()) &&
         description->controls[static_cast<std::size_t>(control)].kind == kind;
}

void MemoryBackend::Activate(int window) {
  if (window == activeWindow) return;
  const int previous = activeWindow;
  if (previous != kNoWindow) {
    // The order is deactivation, lost focus, activation. The window being left is still
    // activeWindow during the first two unless a handler changes that, and the new one is set
    // before its own report.
    ReportDeactivated(previous);
    // The deactivation may have closed it.
    const int losing = Window(previous).focused;
    // Cleared before the report, so that a handler finds no focused control in the window being
    // left.
    Window(previous).focused = kNoControl;
    if (losing != kNoControl && Window(previous).description != nullptr)
      ReportFocusLost(previous, losing);
  }
  activeWindow = window;
  if (window != kNoWindow) ReportActivated(window);
}

}  // namespace toolkit::memory
