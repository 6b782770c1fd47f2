// What a screen reader sees of the program's windows.
#pragma once

#include <QAccessibleInterface>
#include <QWidget>

namespace toolkit::qt {

// Lets assistive technology see every plain top-level widget of the program as a window (a frame
// on the accessibility bus), as it sees any application's main window, whose radio boxes are
// children of one grouping object; Qt would show a client area holding loose buttons, which
// screen readers announce neither as a window nor as a group. Installed once; later calls do
// nothing.
void InstallWindowAccessibility();

// The grouping object that holds the radio boxes of WINDOW, or null when the window is none of
// the above.
QAccessibleInterface* RadioGroupOf(QWidget* window);

}  // namespace toolkit::qt
