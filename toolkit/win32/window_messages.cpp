// The top-level window's procedure: each message Windows sends it becomes at most one report to
// the toolkit.
#include "toolkit/backend.h"
#include "toolkit/memory_service.h"
#include "toolkit/win32/native_window.h"

namespace toolkit::win32 {

LRESULT CALLBACK NativeWindow::WindowProcedure(HWND window, UINT message, WPARAM wParam,
                                               LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<NativeWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcA(window, message, wParam, lParam);
  if (message == WM_NCDESTROY) SetWindowLongPtrA(window, GWLP_USERDATA, 0);
  // No exception may cross Windows' frames: a refusal on the way ends here as the runtime error.
  return AtEventEdge([&] { return self->HandleMessage(window, message, wParam, lParam); });
}

LRESULT NativeWindow::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      OnCommand(ControlAt(reinterpret_cast<HWND>(lParam)), HIWORD(wParam));
      return 0;
    case WM_CTLCOLORSTATIC:
      return OnControlColour(reinterpret_cast<HDC>(wParam), false);
    case WM_CTLCOLOREDIT:
      return OnControlColour(reinterpret_cast<HDC>(wParam), true);
    case WM_CLOSE:
      OnClose();
      return 0;
    case WM_ACTIVATE:
      OnActivate(wParam);
      return 0;
    case WM_KEYDOWN:
      if (OnKeyDown(kNoControl, wParam)) return 0;
      break;
    case WM_DPICHANGED:
      OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_DESTROY:
      return 0;
    default:
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

void NativeWindow::OnCommand(int control, int code) {
  if (quiet_ || control == kNoControl) return;
  const ControlKind kind = controls_[static_cast<std::size_t>(control)].kind;
  if (kind == ControlKind::kEditBox && code == EN_CHANGE && !settingText_) {
    ReportContentChanged(number_, control);
  } else if (kind == ControlKind::kRadioBox && code == BN_CLICKED && !gainingFocus_) {
    // A radio box that gains the focus unchecked tells its parent it was clicked, whether the
    // toolkit moved the focus or a mouse press did (the click itself follows on release):
    // gaining the focus is no click.
    ReportClicked(number_, control);
  }
}

LRESULT NativeWindow::OnControlColour(HDC dc, bool editBox) {
  SetTextColor(dc, RGB(0, 0, 0));
  if (editBox) {
    SetBkColor(dc, RGB(255, 255, 255));
    return reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH));
  }
  SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
  SetBkMode(dc, TRANSPARENT);
  return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

// The toolkit destroys the window itself; DefWindowProc would destroy it here.
void NativeWindow::OnClose() {
  if (!quiet_) ReportCloseRequest(number_);
}

// The toolkit places the focus; DefWindowProc would give it to the window itself.
void NativeWindow::OnActivate(WPARAM state) {
  if (quiet_) return;
  if (LOWORD(state) == WA_INACTIVE) {
    ReportDeactivated(number_);
  } else {
    ReportActivated(number_);
  }
}

}  // namespace toolkit::win32
