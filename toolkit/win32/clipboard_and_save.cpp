// What the backend offers for the user's data: the clipboard and the save dialog.
#include <string>

#include "toolkit/win32/native_window.h"
#include "toolkit/win32/wide_text.h"
#include "toolkit/win32/win32_backend.h"
#include "toolkit/win32/windows_api.h"

#include <commdlg.h>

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

std::optional<std::string> Win32Backend::AskSavePath(int window, std::string_view proposedName) {
  char file[MAX_PATH] = {};
  proposedName.copy(file, sizeof file - 1);
  char folder[MAX_PATH] = {};
  GetCurrentDirectoryA(sizeof folder, folder);
  const NativeWindow* owner = Held(window);
  OPENFILENAMEA dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner == nullptr ? nullptr : owner->Handle();
  dialog.lpstrFilter = "CSV (*.csv)\0*.csv\0";
  dialog.lpstrFile = file;
  dialog.nMaxFile = sizeof file;
  dialog.lpstrInitialDir = folder;
  dialog.lpstrDefExt = "csv";
  // The program's folder stays the current directory whatever folder the user picks.
  dialog.Flags =
      OFN_EXPLORER | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  if (!GetSaveFileNameA(&dialog)) return std::nullopt;
  return std::string(file);
}

}  // namespace toolkit::win32
