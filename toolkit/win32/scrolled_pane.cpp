// The scrolled pane of a resizable window: a child window over the client area but the band of
// buttons, its controls its children, scrolled by moving them. What its controls tell their
// parent goes on to the window's own procedure, as if they were the window's.
#include <algorithm>

#include "toolkit/memory_service.h"
#include "toolkit/placement.h"
#include "toolkit/win32/dpi_scaling.h"
#include "toolkit/win32/native_window.h"
#include "toolkit/win32/window_class.h"

namespace toolkit::win32 {
namespace {

constexpr wchar_t kPaneClass[] = L"InstalmentCalculatorPane";
constexpr int kLinePixels = 20;  // device-independent pixels a scroll arrow moves

// Sets one scroll bar for content of the given length seen through a page; the position kept
// within what can be scrolled.
LONG SetBar(HWND pane, int bar, int content, int page, LONG position) {
  const LONG kept = std::clamp<LONG>(position, 0, std::max(0, content - page));
  SCROLLINFO info{sizeof info,
                  SIF_RANGE | SIF_PAGE | SIF_POS,
                  0,
                  std::max(0, content - 1),
                  static_cast<UINT>(std::max(0, page)),
                  static_cast<int>(kept),
                  0};
  SetScrollInfo(pane, bar, &info, TRUE);
  return kept;
}

bool IsForTheWindow(UINT message) {
  return message == WM_COMMAND || message == WM_NOTIFY || message == WM_CTLCOLORSTATIC ||
         message == WM_CTLCOLOREDIT || message == WM_CONTEXTMENU;
}

}  // namespace

void NativeWindow::CreatePane() {
  if (description_.pane.contentWidth <= 0 || !RegisterChildClass(kPaneClass, PaneProcedure)) return;
  pane_ = CreateWindowExW(0, kPaneClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 0, 0,
                          window_, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (pane_ != nullptr) SetWindowLongPtrW(pane_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

void NativeWindow::PlacePane() {
  RECT client{};
  GetClientRect(window_, &client);
  ScrolledPane scaled = description_.pane;
  scaled.bottomBand = Scaled(scaled.bottomBand, dpi_);
  const Rect rect = PaneRect(scaled, client.right, client.bottom);
  MoveWindow(pane_, rect.left, rect.top, rect.width, rect.height, TRUE);
  const int width = Scaled(description_.pane.contentWidth, dpi_);
  const int height = Scaled(description_.pane.contentHeight, dpi_);
  // A scroll bar appearing narrows the page the other one sees: twice settles both.
  for (int pass = 0; pass < 2; ++pass) {
    RECT page{};
    GetClientRect(pane_, &page);
    scrolled_.x = SetBar(pane_, SB_HORZ, width, page.right, scrolled_.x);
    scrolled_.y = SetBar(pane_, SB_VERT, height, page.bottom, scrolled_.y);
  }
  PlacePaneControls();
}

void NativeWindow::PlacePaneControls() {
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    const ControlDescription& control = description_.controls[i];
    if (!control.inPane) continue;
    const Rect rect = PlacedInClient(control);
    MoveWindow(controls_[i].handle, rect.left, rect.top, rect.width, rect.height, TRUE);
  }
}

void NativeWindow::OnPaneScroll(int bar, WPARAM request) {
  SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
  GetScrollInfo(pane_, bar, &info);
  const int line = Scaled(kLinePixels, dpi_);
  const int page = static_cast<int>(info.nPage);
  int position = info.nPos;
  switch (LOWORD(request)) {
    case SB_LINEUP:
      position -= line;
      break;
    case SB_LINEDOWN:
      position += line;
      break;
    case SB_PAGEUP:
      position -= page;
      break;
    case SB_PAGEDOWN:
      position += page;
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      position = info.nTrackPos;
      break;
    case SB_TOP:
      position = 0;
      break;
    case SB_BOTTOM:
      position = info.nMax;
      break;
    default:
      return;
  }
  const LONG kept = SetBar(pane_, bar, info.nMax + 1, page, position);
  (bar == SB_HORZ ? scrolled_.x : scrolled_.y) = kept;
  PlacePaneControls();
}

LRESULT CALLBACK NativeWindow::PaneProcedure(HWND pane, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
  auto* self = reinterpret_cast<NativeWindow*>(GetWindowLongPtrW(pane, GWLP_USERDATA));
  if (self == nullptr || self->window_ == nullptr)
    return DefWindowProcW(pane, message, wParam, lParam);
  return AtEventEdge([&]() -> LRESULT {
    if (IsForTheWindow(message)) return self->HandleMessage(self->window_, message, wParam, lParam);
    switch (message) {
      case WM_VSCROLL:
        self->OnPaneScroll(SB_VERT, wParam);
        return 0;
      case WM_HSCROLL:
        self->OnPaneScroll(SB_HORZ, wParam);
        return 0;
      case WM_MOUSEWHEEL:
        self->OnPaneScroll(SB_VERT, GET_WHEEL_DELTA_WPARAM(wParam) > 0 ? SB_LINEUP : SB_LINEDOWN);
        return 0;
      default:
        return DefWindowProcW(pane, message, wParam, lParam);
    }
  });
}

}  // namespace toolkit::win32
