// Where a window goes on the screen, and a control in a resizable window.
#pragma once

#include "toolkit/window_description.h"

namespace toolkit {

// Placement of a window of the given outer size on a screen: centred, integer division toward 0.
Rect CentredOn(int screenWidth, int screenHeight, int width, int height);
// Placement of a window of the given outer size beside another window's outer rectangle, both
// inside the available area (the screen less its panels): to its right when there is room, else
// to its left, else at the area's right or left edge, whichever overlaps the other window less
// (the right on a tie). Its top is the other window's, moved as little as it takes to keep the
// window in the area. A window larger than the area is made as large as the area.
Rect BesideOwner(Rect owner, Rect area, int width, int height);
// Where a control of a resizable window goes for a client area of the given size (see Anchor).
Rect PlacedRect(const ControlDescription& control, int clientWidth, int clientHeight);
// Where a resizable window's scrolled pane goes for a client area of the given size.
Rect PaneRect(const ScrolledPane& pane, int clientWidth, int clientHeight);

}  // namespace toolkit
