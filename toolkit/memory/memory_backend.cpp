#include "toolkit/memory/memory_backend.h"

#include <algorithm>

#include "toolkit/memory_service.h"

namespace toolkit::memory {
namespace {

std::uint32_t& RefusalThreshold() {
  static std::uint32_t threshold = UINT32_MAX;
  return threshold;
}

void* CountedAllocate(std::uint32_t size) {
  if (size >= RefusalThreshold()) return nullptr;
  void* block = RuntimeHeap().allocate(size);
  if (block != nullptr) {
    ++Counters().live;
    ++Counters().allocations;
  }
  return block;
}

void CountedRelease(void* block) {
  --Counters().live;
  RuntimeHeap().release(block);
}

int Clamp(int position, const std::string& text) {
  return std::clamp(position, 0, static_cast<int>(text.size()));
}

}  // namespace

HeapCounters& Counters() {
  static HeapCounters counters;
  return counters;
}

void RefuseAllocationsFrom(std::uint32_t size) {
  RefusalThreshold() = size;
}
BlockHeap MemoryBackend::Heap() {
  return BlockHeap{CountedAllocate, CountedRelease};
}

void MemoryBackend::EnterProgramFolder() {
  ++programFolderEntered;
}

ScreenSize MemoryBackend::PrimaryScreenSize() {
  return screen;
}

bool MemoryBackend::CreateWindow(const WindowDescription& description, int left, int top) {
  if (refuseWindow) return false;
  window = &description;
  outerRect = Rect{left, top, description.width, description.height};
  shown = false;
  destroyed = false;
  quitRequested = false;
  focused = kNoControl;
  controls.clear();
  for (const ControlDescription& control : description.controls) {
    ControlState state;
    if (control.text != nullptr) state.text = control.text;
    state.checked = control.kind == ControlKind::kRadioBox && control.checked;
    controls.push_back(state);
  }
  return true;
}

void MemoryBackend::ShowWindow() {
  shown = true;
}

void MemoryBackend::DestroyWindow() {
  window = nullptr;
  shown = false;
  destroyed = true;
  focused = kNoControl;
}

std::string MemoryBackend::ControlText(int control) {
  const std::string& text = State(control).text;
  return AllocateOrReport(text.size() + 1, [&] { return text; });
}

void MemoryBackend::SetControlText(int control, std::string_view text) {
  ControlState& state = State(control);
  state.text = std::string(text);
  state.selectionStart = state.selectionEnd = 0;
  ++state.textsSet;
  if (IsEditBox(control)) ReportContentChanged(control);
}

bool MemoryBackend::IsChecked(int control) {
  return State(control).checked;
}

void MemoryBackend::SetChecked(int control, bool checked) {
  State(control).checked = checked;
}

int MemoryBackend::FocusedControl() {
  return focused;
}

void MemoryBackend::FocusControl(int control) {
  if (control == focused) return;
  const int losing = focused;
  focused = control;
  if (losing != kNoControl) ReportFocusLost(losing);
}

int MemoryBackend::SelectionStart(int control) {
  const ControlState& state = State(control);
  return std::min(state.selectionStart, state.selectionEnd);
}

void MemoryBackend::SetCaret(int control, int position) {
  ControlState& state = State(control);
  state.selectionStart = state.selectionEnd = Clamp(position, state.text);
}

void MemoryBackend::ShowErrorBox(std::string_view message) {
  errorBoxes.emplace_back(message);
  if (onErrorBox) onErrorBox(message);
}

void MemoryBackend::RunLoop() {
  if (whileLooping) whileLooping();
}

void MemoryBackend::QuitLoop() {
  quitRequested = true;
}

bool MemoryBackend::IsEditBox(int control) const {
  return window != nullptr &&
         window->controls[static_cast<std::size_t>(control)].kind == ControlKind::kEditBox;
}

bool MemoryBackend::IsRadioBox(int control) const {
  return window != nullptr &&
         window->controls[static_cast<std::size_t>(control)].kind == ControlKind::kRadioBox;
}

ControlState& MemoryBackend::State(int control) {
  return controls.at(static_cast<std::size_t>(control));
}

}  // namespace toolkit::memory
