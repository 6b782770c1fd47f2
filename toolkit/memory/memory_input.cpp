#include "toolkit/memory/memory_input.h"

#include <algorithm>
#include <string>

#include "toolkit/memory_service.h"

namespace toolkit::memory {
namespace {

// What does not fit under the edit box's limit is cut, as the native boxes cut it; when nothing
// changes nothing is reported.
void ReplaceSelection(MemoryBackend& backend, int control, std::string_view bytes) {
  ControlState& state = backend.State(control);
  const auto from = static_cast<std::size_t>(std::min(state.selectionStart, state.selectionEnd));
  const auto to = static_cast<std::size_t>(std::max(state.selectionStart, state.selectionEnd));
  const std::size_t kept = state.text.size() - (to - from);
  const auto limit = static_cast<std::size_t>(kEditBoxMaxLength);
  bytes = bytes.substr(0, kept < limit ? limit - kept : 0);
  if (bytes.empty() && from == to) return;
  state.text.replace(from, to - from, bytes);
  state.selectionStart = state.selectionEnd = static_cast<int>(from + bytes.size());
  ReportContentChanged(control);
}

void DeleteBeforeCaret(MemoryBackend& backend, int control) {
  ControlState& state = backend.State(control);
  if (state.selectionStart == state.selectionEnd) {
    if (state.selectionStart == 0) return;
    --state.selectionStart;
  }
  ReplaceSelection(backend, control, {});
}

void MoveCaret(MemoryBackend& backend, int control, int step) {
  ControlState& state = backend.State(control);
  const int caret = std::clamp(state.selectionEnd + step, 0, static_cast<int>(state.text.size()));
  state.selectionStart = state.selectionEnd = caret;
}

}  // namespace

// Each input is where a native backend meets the user, so where a refused allocation is caught.
void Type(MemoryBackend& backend, std::string_view characters) {
  AtEventEdge([&] {
    for (const char character : characters) {
      const int control = backend.focused;
      // A radio box takes no text; its space bar is a click.
      if (control != kNoControl && backend.IsRadioBox(control) && character == ' ')
        ReportClicked(control);
      if (control == kNoControl || !backend.IsEditBox(control)) continue;
      if (!ReportCharacter(control, static_cast<unsigned char>(character))) continue;
      if (character == '\b') {
        DeleteBeforeCaret(backend, control);
      } else if (static_cast<unsigned char>(character) >= 0x20) {
        ReplaceSelection(backend, control, std::string_view(&character, 1));
      }
    }
  });
}

void Paste(MemoryBackend& backend, std::string_view bytes) {
  AtEventEdge([&] {
    const int control = backend.focused;
    if (control != kNoControl && backend.IsEditBox(control))
      ReplaceSelection(backend, control, bytes);
  });
}

void Press(MemoryBackend& backend, Key key, Modifiers modifiers) {
  AtEventEdge([&] {
    const int control = backend.focused;
    if (ReportKey(control, key, modifiers)) return;
    if (control == kNoControl || !backend.IsEditBox(control)) return;
    if (key == Key::kLeft) MoveCaret(backend, control, -1);
    if (key == Key::kRight) MoveCaret(backend, control, 1);
  });
}

void Click(MemoryBackend& backend, int control) {
  AtEventEdge([&] {
    if (backend.window == nullptr ||
        backend.window->controls[static_cast<std::size_t>(control)].kind == ControlKind::kLabel)
      return;
    backend.FocusControl(control);
    if (backend.IsRadioBox(control)) ReportClicked(control);
  });
}

void ClickCloseButton(MemoryBackend& backend) {
  if (backend.window != nullptr) ReportCloseRequest();
}

void Deactivate(MemoryBackend& backend) {
  ReportDeactivated();
  backend.FocusControl(kNoControl);
}

void Activate(MemoryBackend&) {
  ReportActivated();
}

}  // namespace toolkit::memory
