/*
 * Plays the user against the backend's records: typing, pasting, keys and clicks become changes of
 * state and the reports that follow. Keyboard input finds its target through the active window and
 * that window's focus, while mouse input names its target and moves the activation there first.
 * Typed, pasted and deleted text all meets in ReplaceSelection, which finishes the text and caret
 * before it reports. Handlers run inside those reports and may change the focus or the active
 * window.
 */
#include "toolkit/memory/memory_input.h"

#include <algorithm>
#include <string>

#include "toolkit/memory_service.h"

namespace toolkit::memory {
namespace {

// What does not fit under the edit box's limit is cut, as the native boxes cut it; when nothing
// changes nothing is reported.
void ReplaceSelection(MemoryBackend& backend, int window, int control, std::string_view bytes) {
  // The anchor may lie after the caret, so the range is put in order first: with "abcd", anchor 3
  // and caret 1, typing "X" replaces bytes 1 to 3, giving "aXd" with the caret at 2.
  ControlState& state = backend.State(window, control);
  const auto from = static_cast<std::size_t>(std::min(state.selectionStart, state.selectionEnd));
  const auto to = static_cast<std::size_t>(std::max(state.selectionStart, state.selectionEnd));
  const std::size_t kept = state.text.size() - (to - from);
  const auto limit = static_cast<std::size_t>(kEditBoxMaxLength);
  // Only the text outside the selection counts against the limit, so a full box still takes a
  // replacement. The comparison keeps the unsigned subtraction from wrapping when the text is
  // already longer than the limit.
  bytes = bytes.substr(0, kept < limit ? limit - kept : 0);
  // Empty bytes over a real selection go on, because that is how a deletion arrives here.
  if (bytes.empty() && from == to) return;
  state.text.replace(from, to - from, bytes);
  // Set before the report, so that a handler reading the box finds the caret within the new text.
  state.selectionStart = state.selectionEnd = static_cast<int>(from + bytes.size());
  ReportContentChanged(window, control);
}

void DeleteBeforeCaret(MemoryBackend& backend, int window, int control) {
  ControlState& state = backend.State(window, control);
  if (state.selectionStart == state.selectionEnd) {
    if (state.selectionStart == 0) return;
    // With nothing selected, the byte before the caret becomes the selection: caret 3 gives the
    // range 2 to 3. An existing selection is deleted as it stands.
    --state.selectionStart;
  }
  ReplaceSelection(backend, window, control, {});
}

void MoveCaret(MemoryBackend& backend, int window, int control, int step) {
  ControlState& state = backend.State(window, control);
  // The step counts from the caret, not the anchor, and any selection collapses. At either end of
  // the text the caret stays put.
  const int caret = std::clamp(state.selectionEnd + step, 0, static_cast<int>(state.text.size()));
  state.selectionStart = state.selectionEnd = caret;
}

bool IsClickable(MemoryBackend& backend, int window, int control) {
  return backend.IsKind(window, control, ControlKind::kRadioBox) ||
         backend.IsKind(window, control, ControlKind::kButton);
}

}  // namespace

// Each input is where a native backend meets the user, so where a refused allocation is caught.
void Type(MemoryBackend& backend, std::string_view characters) {
  AtEventEdge([&] {
    for (const char character : characters) {
      // Looked up again for every character, since the reports for the previous one may have moved
      // the focus or the activation.
      const int window = backend.activeWindow;
      if (window == kNoWindow) return;
      const int control = backend.Window(window).focused;
      if (control == kNoControl) continue;
      // A radio box or button takes no text; its space bar is a click.
      if (IsClickable(backend, window, control) && character == ' ') ReportClicked(window, control);
      if (!backend.IsKind(window, control, ControlKind::kEditBox)) continue;
      // The filter sees Backspace too, and a refusal leaves the text alone. The cast keeps bytes
      // from 0x80 up positive where char is signed; the test against 0x20 below needs it for the
      // same reason. Other control characters may pass the filter but insert nothing.
      if (!ReportCharacter(window, control, static_cast<unsigned char>(character))) continue;
      if (character == '\b') {
        DeleteBeforeCaret(backend, window, control);
      } else if (static_cast<unsigned char>(character) >= 0x20) {
        ReplaceSelection(backend, window, control, std::string_view(&character, 1));
      }
    }
  });
}

void Paste(MemoryBackend& backend, std::string_view bytes) {
  AtEventEdge([&] {
    const int window = backend.activeWindow;
    if (window == kNoWindow) return;
    const int control = backend.Window(window).focused;
    if (backend.IsKind(window, control, ControlKind::kEditBox))
      ReplaceSelection(backend, window, control, bytes);
  });
}

void Press(MemoryBackend& backend, Key key, Modifiers modifiers) {
  AtEventEdge([&] {
    const int window = backend.activeWindow;
    if (window == kNoWindow) return;
    const int control = backend.Window(window).focused;
    // The toolkit has first call on the key; once it takes an arrow, the caret must not move as
    // well.
    if (ReportKey(window, control, key, modifiers)) return;
    if (!backend.IsKind(window, control, ControlKind::kEditBox)) return;
    if (key == Key::kLeft) MoveCaret(backend, window, control, -1);
    if (key == Key::kRight) MoveCaret(backend, window, control, 1);
  });
}

void Click(MemoryBackend& backend, int control, int window) {
  AtEventEdge([&] {
    // The description is tested first, so a window not yet created or already destroyed ends the
    // click before its controls are consulted.
    if (backend.Window(window).description == nullptr ||
        backend.IsKind(window, control, ControlKind::kLabel) ||
        backend.IsKind(window, control, ControlKind::kChart) ||
        !backend.State(window, control).enabled || !backend.State(window, control).visible)
      return;
    // Activation, focus, then click: a control being left reports its loss before the click's
    // handler runs, so that handler sees what the loss changed.
    backend.Activate(window);
    backend.FocusControl(window, control);
    if (IsClickable(backend, window, control)) ReportClicked(window, control);
  });
}

void SelectRows(MemoryBackend& backend, int control, std::vector<int> rows, int window) {
  Click(backend, control, window);
  // Click returns no result, so the focus tells whether it reached the table. The rows are stored
  // without a report.
  if (backend.IsKind(window, control, ControlKind::kTable) &&
      backend.Window(window).focused == control)
    backend.State(window, control).selectedRows = std::move(rows);
}

void ChooseFromContextMenu(MemoryBackend& backend, int control, int item, int window) {
  AtEventEdge([&] {
    const WindowDescription* description = backend.Window(window).description;
    if (description == nullptr || description->menu.empty()) return;
    if (control != kNoControl && !backend.IsKind(window, control, ControlKind::kLabel)) return;
    // The popup borrows the focus without the control losing it.
    backend.Activate(window);
    ReportMenuChosen(window, item);
  });
}

// Only passes on the request; the window's record is not touched here, so closing is left to
// whoever receives the report.
void ClickCloseButton(MemoryBackend& backend, int window) {
  if (backend.Window(window).description != nullptr) ReportCloseRequest(window);
}

void Deactivate(MemoryBackend& backend) {
  backend.Activate(kNoWindow);
}

void Activate(MemoryBackend& backend, int window) {
  backend.Activate(window);
}

}  // namespace toolkit::memory
