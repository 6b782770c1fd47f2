// The program's entry routine: starts the toolkit on a backend, runs the main window until it is
// closed and returns the exit code. The caller runs the end routine afterwards.
#pragma once

#include "toolkit/backend.h"

int RunProgram(toolkit::Backend& backend);
