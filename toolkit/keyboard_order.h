// Where the focus and the check go: the keyboard order (the controls marked for it, in the order
// of the description) and the radio group (every radio box of the window, in that order).
#pragma once

#include "toolkit/window_description.h"

namespace toolkit {

// The first control of the keyboard order, or kNoControl when none is in it.
int FirstInKeyboardOrder(const WindowDescription& window);

// The control after (or before) from in the keyboard order, wrapping around; from a control
// outside the order, the first (or last) one. kNoControl when the order is empty.
int NextInKeyboardOrder(const WindowDescription& window, int from, bool backwards);

// The radio box after (or before) from in the group, wrapping around.
int NextInRadioGroup(const WindowDescription& window, int from, bool backwards);

bool IsKind(const WindowDescription& window, int control, ControlKind kind);

}  // namespace toolkit
