// Text put on the clipboard as a Unicode program offers it (CF_UNICODETEXT), so that what a
// paste gives does not depend on the clipboard's guess of a code page for CF_TEXT.
#pragma once

#include <string_view>

#include "toolkit/win32/windows_api.h"

namespace win32_tests {

inline bool PutWideOnClipboard(HWND owner, std::wstring_view text) {
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
  if (memory == nullptr) return false;
  auto* wide = static_cast<wchar_t*>(GlobalLock(memory));
  wide[text.copy(wide, text.size())] = 0;
  GlobalUnlock(memory);
  if (!OpenClipboard(owner)) {
    GlobalFree(memory);
    return false;
  }
  EmptyClipboard();
  const bool placed = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
  CloseClipboard();
  if (!placed) GlobalFree(memory);
  return placed;
}

}  // namespace win32_tests
