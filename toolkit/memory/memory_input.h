// The user at the in-memory windows: each helper goes the way a native backend's input goes, so
// the toolkit sees the same reports in the same order as from a real window system. The keyboard
// goes to the focused control of the active window.
#pragma once

#include <string_view>
#include <vector>

#include "toolkit/backend.h"
#include "toolkit/memory/memory_backend.h"

namespace toolkit::memory {

// Characters typed into the focused control, one by one: in an edit box each goes to the
// keyboard filter and, when accepted, replaces the selection; Backspace (0x08) deletes before
// the caret. A space clicks a radio box or a button; other characters do nothing there.
void Type(MemoryBackend& backend, std::string_view characters);
// Bytes pasted into the focused edit box, unfiltered, replacing the selection.
void Paste(MemoryBackend& backend, std::string_view bytes);
// A key pressed in the focused control (in the active window itself when no control has the
// focus); what the toolkit leaves, the control does itself (arrow keys move the caret of an edit
// box).
void Press(MemoryBackend& backend, Key key, Modifiers modifiers = {});
// A mouse click on a control of a window: the window takes the activation, the control the focus
// (labels and charts never do, nor disabled or hidden controls), and a radio box or button then
// reports the click.
void Click(MemoryBackend& backend, int control, int window = 0);
// Rows of a table selected with the mouse: a click that gives the table the focus, then the
// selection (nothing when the click cannot reach it).
void SelectRows(MemoryBackend& backend, int control, std::vector<int> rows, int window = 0);
// A right click on a label or the background (kNoControl) of a window, and the choice of an item
// of the context menu that opens; nothing when the window has no menu or the control is no
// label.
void ChooseFromContextMenu(MemoryBackend& backend, int control, int item, int window = 0);
void ClickCloseButton(MemoryBackend& backend, int window = 0);
// Another program's window takes the activation, and gives it back.
void Deactivate(MemoryBackend& backend);
void Activate(MemoryBackend& backend, int window = 0);

}  // namespace toolkit::memory
