// Window descriptions measure in device-independent pixels, 96 to the inch; the program is
// DPI-aware (its manifest says per monitor), so Windows takes and gives device pixels. These
// convert between the two as Windows scales dialogs, and find the DPI that applies.
#pragma once

#include "toolkit/win32/windows_api.h"
#include "toolkit/window_description.h"

namespace toolkit::win32 {

inline constexpr int kBaseDpi = 96;

// value * dpi / 96 in device pixels, rounded half away from zero (MulDiv); value itself at 96.
int Scaled(int value, int dpi);
Rect Scaled(const Rect& rect, int dpi);
// The other way: device pixels at dpi back to device-independent pixels.
int DeviceIndependent(int value, int dpi);

// The DPI of the whole system, which a window on the primary screen has unless Windows is told
// otherwise; 96 when the screen cannot be asked.
int SystemDpi();
// The DPI of the monitor the window is on (Windows 10 1607 and later); the system's before that.
int WindowDpi(HWND window);

}  // namespace toolkit::win32
