// A window's text as the tests read it back: through the wide-character call, in CP936, so that
// it is the text the user sees whatever the system's code page (GetWindowTextA would give it in
// the ANSI code page, and on a Western system give back whatever bytes went in).
#pragma once

#include <string>

#include "toolkit/win32/wide_text.h"
#include "toolkit/win32/windows_api.h"

namespace win32_tests {

inline std::string WindowText(HWND handle) {
  const int length = GetWindowTextLengthW(handle);
  std::wstring text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, L'\0');
  const int copied = GetWindowTextW(handle, text.data(), static_cast<int>(text.size()));
  text.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
  return toolkit::win32::FromWide(text);
}

}  // namespace win32_tests
