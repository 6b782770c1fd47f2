// Raising an event of the loaded window: the bound routine runs now, or after the routine that
// is running returns; never inside another, never after a runtime error.
#pragma once

namespace toolkit::detail {

// control is an index into the loaded window's controls, or kWindowItself.
void RaiseEvent(int control, int event);

}  // namespace toolkit::detail
