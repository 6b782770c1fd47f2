// Raising an event of a loaded window: the bound routine runs now, or after the routine that
// is running returns; never inside another, never after a runtime error.
#pragma once

#include "toolkit/window_description.h"

namespace toolkit::detail {

// control is an index into the window's controls, or kWindowItself.
void RaiseEvent(int window, int control, int event);
// The same for a routine found elsewhere than in the bindings (a shortcut, a menu item).
void RunRoutine(BoundRoutine routine);

}  // namespace toolkit::detail
