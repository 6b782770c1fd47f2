// The procedure every child control is subclassed with: the keyboard and focus messages become
// reports to the toolkit, and what the toolkit drops never reaches the control.
#include "toolkit/backend.h"
#include "toolkit/memory_service.h"
#include "toolkit/win32/control_ids.h"
#include "toolkit/win32/native_window.h"
#include "toolkit/win32/table_and_chart.h"
#include "toolkit/win32/wide_text.h"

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
wchar_t CharacterOf(Key key, Modifiers modifiers) {
  switch (key) {
    case Key::kC:
      return modifiers.ctrl ? '\x03' : 0;
    case Key::kD:
      return modifiers.ctrl ? L'\x04' : 0;
    case Key::kTab:
      return L'\t';
    case Key::kEscape:
      return L'\x1B';
    case Key::kEnter:
      return L'\r';
    default:
      return 0;
  }
}

Modifiers ModifiersNow() {
  return {GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0, GetKeyState(VK_MENU) < 0};
}

// The character the keyboard filter judges: the code point when it is a character of CP936, else
// U+FFFD, which is no digit, "-" or ".": a character the program's texts cannot hold never
// passes for one they can.
char32_t FilteredCharacter(std::wstring_view units) {
  if (!HasCp936Form(units)) return 0xFFFD;
  if (units.size() == 2)
    return 0x10000 + ((static_cast<char32_t>(units[0]) - 0xD800) << 10) + (units[1] - 0xDC00);
  return units[0];
}

}  // namespace

LRESULT CALLBACK NativeWindow::ControlProcedure(HWND handle, UINT message, WPARAM wParam,
                                                LPARAM lParam) {
  auto* self = reinterpret_cast<NativeWindow*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
  const int control = ControlIndex(GetDlgCtrlID(handle));
  if (self == nullptr || control < 0 || control >= static_cast<int>(self->controls_.size()))
    return DefWindowProcW(handle, message, wParam, lParam);
  // No exception may cross Windows' frames: a refusal on the way ends here as the runtime error.
  return AtEventEdge(
      [&] { return self->HandleControlMessage(handle, control, message, wParam, lParam); });
}

LRESULT NativeWindow::HandleControlMessage(HWND handle, int control, UINT message, WPARAM wParam,
                                           LPARAM lParam) {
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
    case WM_IME_CHAR:
      return OnCharacter(handle, control, message, wParam, lParam);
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
  return CallWindowProcW(original, handle, message, wParam, lParam);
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

LRESULT NativeWindow::OnCharacter(HWND handle, int control, UINT message, WPARAM wParam,
                                  LPARAM lParam) {
  const auto unit = static_cast<wchar_t>(wParam);
  if (message == WM_CHAR && swallowCharacter_ != 0) {
    const bool swallowed = unit == swallowCharacter_;
    swallowCharacter_ = 0;
    if (swallowed) return 0;
  }
  if (quiet_ || controls_[static_cast<std::size_t>(control)].kind != ControlKind::kEditBox)
    return PassOn(handle, control, message, wParam, lParam);
  // A character beyond the first plane comes as two messages, its high surrogate first: the
  // toolkit judges the character once, whole, and the control gets both halves or neither.
  const wchar_t high = highSurrogate_;
  highSurrogate_ = 0;
  if (IS_HIGH_SURROGATE(unit)) {
    highSurrogate_ = unit;
    return 0;
  }
  if (high != 0 && IS_LOW_SURROGATE(unit)) {
    const wchar_t pair[2] = {high, unit};
    if (!ReportCharacter(number_, control, FilteredCharacter({pair, 2}))) return 0;
    PassOn(handle, control, message, high, lParam);
    return PassOn(handle, control, message, wParam, lParam);
  }
  if (!ReportCharacter(number_, control, FilteredCharacter({&unit, 1}))) return 0;
  return PassOn(handle, control, message, wParam, lParam);
}

void NativeWindow::OnKillFocus(int control) {
  if (quiet_ || controls_[static_cast<std::size_t>(control)].kind != ControlKind::kEditBox) return;
  ReportFocusLost(number_, control);
}

}  // namespace toolkit::win32
