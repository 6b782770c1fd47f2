// Where the focus and the check go: the keyboard order (the controls marked for it, in the order
// of the description) and the radio group (every radio box of the window, in that order).
#pragma once

#include <vector>

#include "toolkit/window_description.h"

namespace toolkit {

// Where the focus goes when it should be on wanted: wanted itself unless it is disabled or
// kNoControl, else the next control of the keyboard order that is not disabled (the first one for
// kNoControl). The keys sent to a disabled control would reach nothing. kNoControl when every
// control of the order is disabled.
int EnabledFocus(const WindowDescription& window, const std::vector<bool>& disabled, int wanted);

// The control after (or before) from in the keyboard order that is not disabled, wrapping
// around; from a control outside the order, the first (or last) such one. kNoControl when there
// is none.
int NextEnabledInKeyboardOrder(const WindowDescription& window, const std::vector<bool>& disabled,
                               int from, bool backwards);

// The radio box after (or before) from in the group, wrapping around.
int NextInRadioGroup(const WindowDescription& window, int from, bool backwards);

}  // namespace toolkit
