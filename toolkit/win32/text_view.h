// The read-only multi-line edit control a text view is made of.
#pragma once

#include "toolkit/win32/windows_api.h"

namespace toolkit::win32 {

// Tab stops every `pixels` pixels of the control's font. An edit control takes tab stops in
// dialog template units, a quarter of its font's average character width each.
void SetTabStopPixels(HWND edit, int pixels);

// Replaces the whole text and scrolls back to the line that was at the top, so that a text
// rebuilt while the user reads it stays where it was.
void ReplaceKeepingScroll(HWND edit, const wchar_t* text);

}  // namespace toolkit::win32
