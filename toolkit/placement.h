// Where a window goes on the screen, and a control in a resizable window.
#pragma once

#include "toolkit/window_description.h"

namespace toolkit {

// Placement of a window of the given outer size on a screen: centred, integer division toward 0.
Rect CentredOn(int screenWidth, int screenHeight, int width, int height);
// Placement of a window of the given outer size over another window's outer rectangle: centred,
// then moved as little as it takes to lie on the screen (its top-left corner first when it is
// larger than the screen).
Rect CentredOver(Rect owner, int screenWidth, int screenHeight, int width, int height);
// Where a control of a resizable window goes for a client area of the given size (see Anchor).
Rect PlacedRect(const ControlDescription& control, int clientWidth, int clientHeight);

}  // namespace toolkit
