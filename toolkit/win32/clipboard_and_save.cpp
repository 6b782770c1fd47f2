// What the backend offers for the user's data: the clipboard (the save dialog is
// save_dialog.cpp).
#include <string>

#include "toolkit/win32/native_window.h"
#include "toolkit/win32/wide_text.h"
#include "toolkit/win32/win32_backend.h"
#include "toolkit/win32/windows_api.h"

namespace toolkit::win32 {
namespace {

// The CP936 bytes as a zero-terminated UTF-16 block for the clipboard; null when refused.
HGLOBAL WideBlock(std::string_view cp936) {
  const std::wstring wide = ToWide(cp936);
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (wide.size() + 1) * sizeof(wchar_t));
  if (block == nullptr) return nullptr;
  auto* target = static_cast<wchar_t*>(GlobalLock(block));
  if (target == nullptr) {
    GlobalFree(block);
    return nullptr;
  }
  target[wide.copy(target, wide.size())] = 0;
  GlobalUnlock(block);
  return block;
}

}  // namespace

void Win32Backend::CopyToClipboard(std::string_view text) {
  // EmptyClipboard gives the clipboard to the window that opened it; without one, setting the
  // data would fail.
  HWND owner = static_cast<HWND>(AnyWindow());
  if (owner == nullptr) return;
  HGLOBAL block = WideBlock(text);
  if (block == nullptr) return;
  if (!OpenClipboard(owner)) {
    GlobalFree(block);
    return;
  }
  EmptyClipboard();
  // Once it is placed the clipboard owns the block.
  if (SetClipboardData(CF_UNICODETEXT, block) == nullptr) GlobalFree(block);
  CloseClipboard();
}

}  // namespace toolkit::win32
