// The program's main window, loaded through the toolkit onto the Qt backend (wrapped in the
// counting backend), on Qt's offscreen platform.
#pragma once

#include <QWidget>

#include "tests/support/counting_backend.h"
#include "toolkit/window_description.h"
#include "ui/main_window_controls.h"

namespace qt_tests {

// Starts the program afresh, its loop ending at once, and waits until the main window is active.
// false when it did not become active.
bool LoadMainWindow(CountingBackend<>& backend);
// Destroys the windows the toolkit has not, and lets Qt delete them.
void UnloadMainWindow(CountingBackend<>& backend);

// The shown windows' widgets, found by the windows' descriptions; null when there is none.
QWidget* WindowWidget(int window);
QWidget* ControlWidget(toolkit::ControlRef control);
// The same for the windows the tests look at most.
QWidget* MainWindowWidget();
QWidget* ControlWidget(MainWindowControl control);
QWidget* DetailsWindowWidget();
QWidget* DetailsControlWidget(int control);

}  // namespace qt_tests
