// The procedure every child control is subclassed with: the keyboard and focus messages become
// reports to the toolkit, and what the toolkit drops never reaches the control.
#include "toolkit/backend.h"
#include "toolkit/memory_service.h"
#include "toolkit/win32/control_ids.h"
#include "toolkit/win32/native_window.h"
#include "toolkit/win32/table_and_chart.h"

namespace toolkit::win32 {
namespace {

Key KeyOf(WPARAM virtualKey) {
  switch (virtualKey) {
    case VK_TAB:
      return Key::kTab;
    case VK_ESCAPE:
      return Key::kEscape;
    case VK_RETURN:
      return Key::kEnter;
    case VK_F1:
      return Key::kF1;
    case VK_LEFT:
      return Key::kLeft;
    case VK_RIGHT:
      return Key::kRight;
    case VK_UP:
      return Key::kUp;
    case VK_DOWN:
      return Key::kDown;
    case 'C':
      return Key::kC;
    case 'D':
      return Key::kD;
    default:
      return Key::kOther;
  }
}

// The character a key also sends as WM_CHAR, which must go once the toolkit took the key.
char CharacterOf(Key key, Modifiers modifiers) {
  switch (key) {
    case Key::kC:
      return modifiers.ctrl ? '\x03' : 0;
    case Key::kD:
      return modifiers.ctrl ? '\x04' : 0;
    case Key::kTab:
      return '\t';
    case Key::kEscape:
      return '\x1B';
    case Key::kEnter:
      return '\r';
    default:
      return 0;
  }
}

Modifiers ModifiersNow() {
  return {GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0, GetKeyState(VK_MENU) < 0};
}

// One character in the ANSI code page (one byte, or a lead and a trail byte) as its code point.
char32_t Decode(const char* bytes, int count) {
  if (count == 1 && static_cast<unsigned char>(bytes[0]) < 0x80)
    return static_cast<unsigned char>(bytes[0]);
  wchar_t wide[2] = {};
  const int units = MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, bytes, count, wide, 2);
  if (units == 1) return wide[0];
  if (units == 2 && IS_HIGH_SURROGATE(wide[0]) && IS_LOW_SURROGATE(wide[1]))
    return 0x10000 + ((static_cast<char32_t>(wide[0]) - 0xD800) << 10) + (wide[1] - 0xDC00);
  return 0xFFFD;
}

}  // namespace

LRESULT CALLBACK NativeWindow::ControlProcedure(HWND handle, UINT message, WPARAM wParam,
                                                LPARAM lParam) {
  auto* self = reinterpret_cast<NativeWindow*>(GetWindowLongPtrA(handle, GWLP_USERDATA));
  const int control = ControlIndex(GetDlgCtrlID(handle));
  if (self == nullptr || control < 0 || control >= static_cast<int>(self->controls_.size()))
    return DefWindowProcA(handle, message, wParam, lParam);
  // No exception may cross Windows' frames: a refusal on the way ends here as the runtime error.
  return AtEventEdge(
      [&] { return self->HandleControlMessage(handle, control, message, wParam, lParam); });
}

LRESULT NativeWindow::HandleControlMessage(HWND handle, int control, UINT message, WPARAM wParam,
                                           LPARAM lParam) {
  // The two bytes of a character come one right after the other: a key or a focus move between
  // them means the lead byte came alone, and it must not take whatever is typed next.
  if (message == WM_KEYDOWN || message == WM_SETFOCUS || message == WM_KILLFOCUS) leadByte_ = 0;
  switch (message) {
    case WM_KEYDOWN:
      if (OnKeyDown(control, wParam)) return 0;
      break;
    case WM_PAINT: {
      const NativeControl& held = controls_[static_cast<std::size_t>(control)];
      if (held.kind != ControlKind::kChart) break;
      HFONT font =
          held.font != nullptr ? held.font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
      PaintChart(handle, held.chart, font, held.boldFont);
      return 0;
    }
    case WM_CHAR:
      return OnCharacter(handle, control, wParam, lParam);
    case WM_IME_CHAR:
      return OnImeCharacter(handle, control, wParam, lParam);
    case WM_SETFOCUS: {
      const bool wasGaining = gainingFocus_;
      gainingFocus_ = true;
      const LRESULT result = PassOn(handle, control, message, wParam, lParam);
      gainingFocus_ = wasGaining;
      return result;
    }
    case WM_KILLFOCUS: {
      const LRESULT result = PassOn(handle, control, message, wParam, lParam);
      OnKillFocus(control);
      return result;
    }
    default:
      break;
  }
  return PassOn(handle, control, message, wParam, lParam);
}

LRESULT NativeWindow::PassOn(HWND handle, int control, UINT message, WPARAM wParam, LPARAM lParam) {
  const WNDPROC original = controls_[static_cast<std::size_t>(control)].original;
  return CallWindowProcA(original, handle, message, wParam, lParam);
}

bool NativeWindow::OnKeyDown(int control, WPARAM key) {
  const Key reported = KeyOf(key);
  if (quiet_ || reported == Key::kOther) return false;
  // The toolkit may close the window from here: only members that outlive it are touched.
  const Modifiers modifiers = ModifiersNow();
  const bool handled = ReportKey(number_, control, reported, modifiers);
  if (handled) swallowCharacter_ = CharacterOf(reported, modifiers);
  return handled;
}

LRESULT NativeWindow::OnCharacter(HWND handle, int control, WPARAM wParam, LPARAM lParam) {
  const auto byte = static_cast<unsigned char>(wParam);
  if (swallowCharacter_ != 0) {
    const bool swallowed = byte == static_cast<unsigned char>(swallowCharacter_);
    swallowCharacter_ = 0;
    if (swallowed) return 0;
  }
  if (quiet_ || controls_[static_cast<std::size_t>(control)].kind != ControlKind::kEditBox)
    return PassOn(handle, control, WM_CHAR, wParam, lParam);
  // An ANSI window gets a double-byte character as two WM_CHAR messages; the toolkit judges the
  // character once, and the control gets both bytes or neither.
  if (leadByte_ != 0) {
    const char pair[2] = {static_cast<char>(leadByte_), static_cast<char>(byte)};
    leadByte_ = 0;
    if (!ReportCharacter(number_, control, Decode(pair, 2))) return 0;
    PassOn(handle, control, WM_CHAR, static_cast<unsigned char>(pair[0]), lParam);
    return PassOn(handle, control, WM_CHAR, wParam, lParam);
  }
  if (IsDBCSLeadByte(byte)) {
    leadByte_ = byte;
    return 0;
  }
  const char single = static_cast<char>(byte);
  if (!ReportCharacter(number_, control, Decode(&single, 1))) return 0;
  return PassOn(handle, control, WM_CHAR, wParam, lParam);
}

// An input method's character: in an ANSI window the lead byte, if any, in the high byte.
LRESULT NativeWindow::OnImeCharacter(HWND handle, int control, WPARAM wParam, LPARAM lParam) {
  if (quiet_ || controls_[static_cast<std::size_t>(control)].kind != ControlKind::kEditBox)
    return PassOn(handle, control, WM_IME_CHAR, wParam, lParam);
  const char bytes[2] = {static_cast<char>((wParam >> 8) & 0xFF), static_cast<char>(wParam & 0xFF)};
  const bool pair = (wParam & 0xFF00) != 0;
  if (!ReportCharacter(number_, control, pair ? Decode(bytes, 2) : Decode(bytes + 1, 1))) return 0;
  return PassOn(handle, control, WM_IME_CHAR, wParam, lParam);
}

void NativeWindow::OnKillFocus(int control) {
  if (quiet_ || controls_[static_cast<std::size_t>(control)].kind != ControlKind::kEditBox) return;
  ReportFocusLost(number_, control);
}

}  // namespace toolkit::win32
