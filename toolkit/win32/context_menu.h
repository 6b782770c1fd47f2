// The window's context menu as Windows shows it.
#pragma once

#include "toolkit/win32/windows_api.h"
#include "toolkit/window_description.h"

namespace toolkit::win32 {

// A popup menu of the description's items, item i with the command i + 1; each item's text is
// followed by a TAB and the keys of its shortcut, which Windows writes aligned at the menu's
// right edge. Null when Windows refuses it; the caller destroys it.
HMENU CreateContextMenu(const WindowDescription& description);

}  // namespace toolkit::win32
