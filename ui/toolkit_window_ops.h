// The window operations on the toolkit's main window, the record RunProgram installs.
#pragma once

#include "ui/window_ops.h"

WindowOps ToolkitWindowOps();
