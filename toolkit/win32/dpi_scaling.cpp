/*
 * Converts lengths between 96-per-inch units and device pixels, and finds the DPI to convert with,
 * falling back from the window's to the system's and then to 96.
 */
#include "toolkit/win32/dpi_scaling.h"

namespace toolkit::win32 {
namespace {

using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);

// Looked up at run time, since older versions of Windows would refuse to start a program that
// imports it.
GetDpiForWindowFunction GetDpiForWindowIfPresent() {
  static const auto function = reinterpret_cast<GetDpiForWindowFunction>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  return function;
}

}  // namespace

int Scaled(int value, int dpi) {
  return MulDiv(value, dpi, kBaseDpi);
}

Rect Scaled(const Rect& rect, int dpi) {
  return {Scaled(rect.left, dpi), Scaled(rect.top, dpi), Scaled(rect.width, dpi),
          Scaled(rect.height, dpi)};
}

int DeviceIndependent(int value, int dpi) {
  // At 120 DPI a length of 10 scales to 12.5, rounded to 13; 13 comes back as 10.4, rounded to 10.
  return MulDiv(value, kBaseDpi, dpi);
}

int SystemDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = screen == nullptr ? 0 : GetDeviceCaps(screen, LOGPIXELSY);
  if (screen != nullptr) ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : kBaseDpi;
}

int WindowDpi(HWND window) {
  if (GetDpiForWindowFunction getDpiForWindow = GetDpiForWindowIfPresent()) {
    const UINT dpi = getDpiForWindow(window);
    // GetDpiForWindow answers 0 for an invalid window handle; the system's DPI is used then.
    if (dpi > 0) return static_cast<int>(dpi);
  }
  return SystemDpi();
}

}  // namespace toolkit::win32
