// The window classes of our own child windows (the scrolled pane, the charts).
#pragma once

#include "toolkit/win32/windows_api.h"

namespace toolkit::win32 {

// Registers the class with the arrow cursor and the button-face ground; true when it is
// registered, now or by an earlier call.
bool RegisterChildClass(const wchar_t* name, WNDPROC procedure);

}  // namespace toolkit::win32
