// What a screen reader sees of the program's windows.
#pragma once

namespace toolkit::qt {

// Lets assistive technology see every plain top-level widget of the program as a window (a frame
// on the accessibility bus), as it sees any application's main window; Qt would show it as a
// client area, which screen readers do not announce as a window. Installed once; later calls do
// nothing.
void InstallWindowAccessibility();

}  // namespace toolkit::qt
