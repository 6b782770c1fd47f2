// Where a window goes on the screen.
#pragma once

#include "toolkit/window_description.h"

namespace toolkit {

// Placement of a window of the given outer size on a screen: centred, integer division toward 0.
Rect CentredOn(int screenWidth, int screenHeight, int width, int height);

}  // namespace toolkit
