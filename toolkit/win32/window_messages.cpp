// The top-level window's procedure: each message Windows sends it becomes at most one report to
// the toolkit.
#include <algorithm>

#include "toolkit/backend.h"
#include "toolkit/memory_service.h"
#include "toolkit/win32/context_menu.h"
#include "toolkit/win32/dpi_scaling.h"
#include "toolkit/win32/native_window.h"
#include "toolkit/win32/table_and_chart.h"

namespace toolkit::win32 {

LRESULT CALLBACK NativeWindow::WindowProcedure(HWND window, UINT message, WPARAM wParam,
                                               LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<NativeWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  if (message == WM_NCDESTROY) SetWindowLongPtrW(window, GWLP_USERDATA, 0);
  // No exception may cross Windows' frames: a refusal on the way ends here as the runtime error.
  return AtEventEdge([&] { return self->HandleMessage(window, message, wParam, lParam); });
}

LRESULT NativeWindow::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      OnCommand(ControlAt(reinterpret_cast<HWND>(lParam)), HIWORD(wParam));
      return 0;
    case WM_NOTIFY:
      return OnNotify(*reinterpret_cast<NMHDR*>(lParam));
    case WM_CTLCOLORSTATIC: {
      // A read-only edit control asks as a label does; a text view is white as edit boxes are.
      const int control = ControlAt(reinterpret_cast<HWND>(lParam));
      const bool textView =
          control != kNoControl &&
          controls_[static_cast<std::size_t>(control)].kind == ControlKind::kTextView;
      return OnControlColour(reinterpret_cast<HDC>(wParam), textView);
    }
    case WM_CTLCOLOREDIT:
      return OnControlColour(reinterpret_cast<HDC>(wParam), true);
    case WM_SIZE:
      OnSize();
      return 0;
    case WM_GETMINMAXINFO:
      OnMinimumSize(*reinterpret_cast<MINMAXINFO*>(lParam));
      return 0;
    case WM_CONTEXTMENU:
      if (OnContextMenu(reinterpret_cast<HWND>(wParam), lParam)) return 0;
      break;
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
  return DefWindowProcW(window, message, wParam, lParam);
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
  } else if (kind == ControlKind::kButton && code == BN_CLICKED) {
    ReportClicked(number_, control);
  }
}

// Tables draw their set-apart and marked rows apart.
LRESULT NativeWindow::OnNotify(NMHDR& notice) {
  const int control = ControlAt(notice.hwndFrom);
  if (control == kNoControl || notice.code != NM_CUSTOMDRAW) return 0;
  const NativeControl& table = controls_[static_cast<std::size_t>(control)];
  if (table.kind != ControlKind::kTable) return 0;
  return DrawListViewItem(reinterpret_cast<NMLVCUSTOMDRAW&>(notice), table.table, table.boldFont);
}

// Only the anchored controls of a resizable window move, and its pane.
void NativeWindow::OnSize() {
  if (pane_ != nullptr) PlacePane();
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    const ControlDescription& control = description_.controls[i];
    if (control.anchor == Anchor::kNone) continue;
    const Rect rect = PlacedInClient(control);
    MoveWindow(controls_[i].handle, rect.left, rect.top, rect.width, rect.height, TRUE);
  }
}

// Asked for while the window is being created too, before its DPI is known: no minimum then.
void NativeWindow::OnMinimumSize(MINMAXINFO& limits) const {
  if (!description_.resizable || dpi_ == 0) return;
  limits.ptMinTrackSize.x =
      std::max<LONG>(limits.ptMinTrackSize.x, Scaled(description_.minWidth, dpi_));
  limits.ptMinTrackSize.y =
      std::max<LONG>(limits.ptMinTrackSize.y, Scaled(description_.minHeight, dpi_));
}

bool NativeWindow::OnContextMenu(HWND where, LPARAM at) {
  if (quiet_ || description_.menu.empty()) return false;
  // Edit boxes keep their own menu; radio boxes and buttons pass the request on but open none.
  const int control = ControlAt(where);
  if (where != window_ &&
      (control == kNoControl ||
       controls_[static_cast<std::size_t>(control)].kind != ControlKind::kLabel))
    return true;
  POINT point{static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))};
  if (at == -1) {
    RECT client{};
    GetClientRect(window_, &client);
    point = {client.right / 2, client.bottom / 2};
    ClientToScreen(window_, &point);
  }
  HMENU menu = CreateContextMenu(description_);
  if (menu == nullptr) return true;
  // The menu closes again when the user clicks elsewhere only if its window is in front.
  SetForegroundWindow(window_);
  const BOOL chosen = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, point.x,
                                     point.y, 0, window_, nullptr);
  DestroyMenu(menu);
  // The routine may close the window: nothing of it is touched afterwards.
  if (chosen > 0) ReportMenuChosen(number_, chosen - 1);
  return true;
}

LRESULT NativeWindow::OnControlColour(HDC dc, bool whiteBackground) {
  SetTextColor(dc, RGB(0, 0, 0));
  if (whiteBackground) {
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
