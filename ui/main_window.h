// The main window as data: its settings and its ten controls in the order of the MainWindowControl
// enum, which is also the keyboard order of the controls that take the focus.
#pragma once

#include "toolkit/window_description.h"

const toolkit::WindowDescription& MainWindow();
