#include "toolkit/win32/text_view.h"

#include <iterator>

namespace toolkit::win32 {
namespace {

// The average width of the Latin letters in the control's font, rounded, as the edit control
// itself measures it for its tab stops.
int AverageCharacterWidth(HWND edit) {
  static constexpr wchar_t kLetters[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  HDC dc = GetDC(edit);
  if (dc == nullptr) return 0;
  HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessageW(edit, WM_GETFONT, 0, 0));
  HGDIOBJ previous = font != nullptr ? SelectObject(dc, font) : nullptr;
  SIZE extent{};
  const bool measured = GetTextExtentPoint32W(dc, kLetters, std::size(kLetters) - 1, &extent) != 0;
  if (previous != nullptr) SelectObject(dc, previous);
  ReleaseDC(edit, dc);
  return measured ? static_cast<int>((extent.cx / 26 + 1) / 2) : 0;
}

}  // namespace

void SetTabStopPixels(HWND edit, int pixels) {
  const int average = AverageCharacterWidth(edit);
  if (average <= 0) return;
  INT units = MulDiv(pixels, 4, average);
  SendMessageW(edit, EM_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&units));
}

void ReplaceKeepingScroll(HWND edit, const wchar_t* text) {
  const LRESULT topLine = SendMessageW(edit, EM_GETFIRSTVISIBLELINE, 0, 0);
  SetWindowTextW(edit, text);
  if (topLine > 0) SendMessageW(edit, EM_LINESCROLL, 0, topLine);
}

}  // namespace toolkit::win32
