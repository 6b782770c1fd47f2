// The DPI of the Wine prefix the tests run in (tools/with-wine --dpi), where every described size
// is scaled as Windows scales a dialog.
#pragma once

#include <charconv>

#include "toolkit/win32/windows_api.h"

namespace win32_tests {

// The DPI tools/with-wine gave the prefix.
inline int PrefixDpi() {
  char value[8] = {};
  const DWORD length = GetEnvironmentVariableA("WITH_WINE_DPI", value, sizeof value);
  int dpi = 0;
  if (length < sizeof value) std::from_chars(value, value + length, dpi);
  return dpi > 0 ? dpi : 96;
}

// A described size in device pixels at the DPI, as Windows scales a dialog.
inline int AtDpi(int value, int dpi = PrefixDpi()) {
  return MulDiv(value, dpi, 96);
}

// The other way: device pixels back to described ones.
inline int FromDpi(int value, int dpi = PrefixDpi()) {
  return MulDiv(value, 96, dpi);
}

}  // namespace win32_tests
