// What the toolkit asks of a window's description and of its controls' state, wherever the
// behaviour that needs it lives.
#pragma once

#include <vector>

#include "toolkit/window_description.h"

namespace toolkit {

// False for a control the window does not have.
bool IsKind(const WindowDescription& window, int control, ControlKind kind);

// disabled is by control, shorter when the last ones never were.
bool IsDisabled(const std::vector<bool>& disabled, int control);

}  // namespace toolkit
