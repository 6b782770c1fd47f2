// The user at the in-memory window: each helper goes the way a native backend's input goes, so
// the toolkit sees the same reports in the same order as from a real window system.
#pragma once

#include <string_view>

#include "toolkit/backend.h"
#include "toolkit/memory/memory_backend.h"

namespace toolkit::memory {

// Characters typed into the focused control, one by one: in an edit box each goes to the
// keyboard filter and, when accepted, replaces the selection; Backspace (0x08) deletes before
// the caret. A space clicks a radio box; other characters do nothing there.
void Type(MemoryBackend& backend, std::string_view characters);
// Bytes pasted into the focused edit box, unfiltered, replacing the selection.
void Paste(MemoryBackend& backend, std::string_view bytes);
// A key pressed in the focused control; what the toolkit leaves, the control does itself (arrow
// keys move the caret of an edit box).
void Press(MemoryBackend& backend, Key key, Modifiers modifiers = {});
// A mouse click: the control takes the focus (labels never do), and a radio box then reports
// the click.
void Click(MemoryBackend& backend, int control);
void ClickCloseButton(MemoryBackend& backend);
// Another window takes the activation, and gives it back.
void Deactivate(MemoryBackend& backend);
void Activate(MemoryBackend& backend);

}  // namespace toolkit::memory
