// The program's windows, numbered as in the table handed to the toolkit.
#pragma once

#include <span>

#include "toolkit/window_description.h"

enum ProgramWindow : int { kMainWindow, kDetailsWindow };

std::span<const toolkit::WindowDescription* const> ProgramWindows();
