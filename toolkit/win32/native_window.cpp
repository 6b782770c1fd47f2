// Building the window and its controls from the description, and the operations the backend
// carries out on them.
#include <string>

#include "toolkit/backend.h"
#include "toolkit/memory_service.h"
#include "toolkit/placement.h"
#include "toolkit/win32/control_ids.h"
#include "toolkit/win32/control_styles.h"
#include "toolkit/win32/dpi_scaling.h"
#include "toolkit/win32/native_window.h"
#include "toolkit/win32/table_and_chart.h"
#include "toolkit/win32/text_view.h"
#include "toolkit/win32/wide_text.h"

namespace toolkit::win32 {
namespace {

// Turns a window description into a native window whose controls_ run in the order of the
// description, so one index serves both. The constructor creates the frame, learns its DPI, then
// adds the pane and the controls, and destroys everything if one control is lacking. Later
// operations look their control up through ControlHandle, which gives null once window_ is
// cleared. Sizes are kept unscaled in the description and scaled anew by dpi_, at creation as
// after a change of screen. quiet_ holds back reports during building and teardown.
constexpr wchar_t kWindowClass[] = L"InstalmentCalculatorToolkitWindow";
// No sizing border and no minimize or maximize box, unlike the resizable style.
constexpr DWORD kFixedWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kResizableWindowStyle = WS_OVERLAPPEDWINDOW;

HINSTANCE ProgramInstance() {
  return GetModuleHandleW(nullptr);
}

void PrepareCommonControls() {
  INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&controls);
}

// The class is registered once per process and keeps the procedure of the first successful call. A
// failure leaves the flag false, so the next window tries again.
bool RegisterWindowClass(WNDPROC procedure) {
  static bool registered = false;
  if (registered) return true;
  PrepareCommonControls();
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = ProgramInstance();
  windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  // Windows wants a system colour's index plus one here, so that index 0 differs from a null
  // brush.
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = kWindowClass;
  registered = RegisterClassExW(&windowClass) != 0;
  return registered;
}

// Null when there is no resource name or loading fails. The icon is not loaded as shared, so the
// caller has to destroy it.
HICON LoadProgramIcon(const char* resource, int size) {
  if (resource == nullptr) return nullptr;
  return static_cast<HICON>(LoadImageW(ProgramInstance(), ToWide(resource).c_str(), IMAGE_ICON,
                                       size, size, LR_DEFAULTCOLOR));
}

// A radio box starts a group only at the head of a run: for edit, radio, radio, edit the answers
// are true, true, false, true.
bool StartsGroup(const WindowDescription& description, std::size_t index) {
  const ControlKind kind = description.controls[index].kind;
  return kind != ControlKind::kRadioBox || index == 0 ||
         description.controls[index - 1].kind != ControlKind::kRadioBox;
}

}  // namespace

NativeWindow::NativeWindow(int number, const WindowDescription& description, Rect outer)
    : number_(number), description_(description), iconResource_(description.iconResource) {
  quiet_ = true;  // building the window raises nothing
  if (!RegisterWindowClass(WindowProcedure)) return;
  // The position is on the primary screen, measured at the system's DPI; the size is at the
  // DPI of the screen Windows puts the window on.
  const int systemDpi = SystemDpi();
  const int outerLeft = Scaled(outer.left, systemDpi);
  const int outerTop = Scaled(outer.top, systemDpi);
  const DWORD style = description.resizable ? kResizableWindowStyle : kFixedWindowStyle;
  // The window's own DPI is unknown until it exists, so the system's serves for this first size.
  // Passing this lets the window procedure find the object from the creation message.
  window_ =
      CreateWindowExW(0, kWindowClass, ToWide(description.caption).c_str(), style, outerLeft,
                      outerTop, Scaled(outer.width, systemDpi), Scaled(outer.height, systemDpi),
                      nullptr, nullptr, ProgramInstance(), this);
  if (window_ == nullptr) return;
  dpi_ = WindowDpi(window_);
  // With the system at 96 DPI and the window's screen at 144, a width of 600 was created as 600
  // and becomes 900 here.
  EnsureOuterSize(outerLeft, outerTop, Scaled(outer.width, dpi_), Scaled(outer.height, dpi_));
  SetIcons();
  // The pane comes before the controls because it is the parent of those in it, and is placed
  // after them because placing it also moves them.
  CreatePane();
  CreateControls();
  if (pane_ != nullptr) PlacePane();
  // CreateControls stops at the first failure, so a shorter list means an incomplete window.
  // Destroying it makes IsCreated() false, and quiet_ then stays set.
  if (controls_.size() != description_.controls.size()) Destroy();
  quiet_ = window_ == nullptr;
}

NativeWindow::~NativeWindow() {
  if (window_ != nullptr) Destroy();
  // The controls must be gone before their fonts are deleted, hence the window is destroyed first.
  for (const NativeControl& control : controls_) {
    if (control.font != nullptr) DeleteObject(control.font);
    if (control.boldFont != nullptr) DeleteObject(control.boldFont);
  }
  if (bigIcon_ != nullptr) DestroyIcon(bigIcon_);
  if (smallIcon_ != nullptr) DestroyIcon(smallIcon_);
}

void NativeWindow::EnsureOuterSize(int left, int top, int width, int height) {
  RECT outer{};
  GetWindowRect(window_, &outer);
  if (outer.left == left && outer.top == top && outer.right - outer.left == width &&
      outer.bottom - outer.top == height)
    return;
  SetWindowPos(window_, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void NativeWindow::SetIcons() {
  HICON oldBig = bigIcon_;
  HICON oldSmall = smallIcon_;
  bigIcon_ = LoadProgramIcon(iconResource_, Scaled(32, dpi_));
  smallIcon_ = LoadProgramIcon(iconResource_, Scaled(16, dpi_));
  // The window gets the new icons before the old ones are destroyed, so it never holds a dead
  // handle. A null icon takes the present one away.
  SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon_));
  SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_));
  if (oldBig != nullptr) DestroyIcon(oldBig);
  if (oldSmall != nullptr) DestroyIcon(oldSmall);
}

void NativeWindow::SetControlFont(NativeControl& control, bool redraw) {
  HFONT old = control.font;
  control.font = CreateControlFont(control.requestedFont, dpi_);
  // The stock font is not stored in control.font, so the deletions here and in the destructor
  // touch only fonts created for the control.
  HGDIOBJ font = control.font != nullptr ? control.font : GetStockObject(DEFAULT_GUI_FONT);
  SendMessageW(control.handle, WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw);
  if (old != nullptr) DeleteObject(old);
  // The bold font is derived from the font actually in use, the stock one included, so both match
  // in face and size.
  if (control.kind == ControlKind::kTable || control.kind == ControlKind::kChart) {
    if (control.boldFont != nullptr) DeleteObject(control.boldFont);
    LOGFONTW logical{};
    GetObjectW(font, sizeof logical, &logical);
    logical.lfWeight = FW_BOLD;
    control.boldFont = CreateFontIndirectW(&logical);
  }
  if (control.kind == ControlKind::kTextView && control.tabStop > 0)
    SetTabStopPixels(control.handle, Scaled(control.tabStop, dpi_));
}

Rect NativeWindow::PlacedInClient(const ControlDescription& control) const {
  ControlDescription scaled = control;
  scaled.rect = Scaled(control.rect, dpi_);
  // Controls in the pane ignore the anchors and move against the scrolling: a top of 300 at 144
  // DPI is 450, and 350 when scrolled down by 100.
  if (control.inPane && pane_ != nullptr) {
    scaled.rect.left -= scrolled_.x;
    scaled.rect.top -= scrolled_.y;
    return scaled.rect;
  }
  RECT client{};
  GetClientRect(window_, &client);
  return PlacedRect(scaled, client.right, client.bottom);
}

void NativeWindow::CreateControls() {
  for (std::size_t i = 0; i < description_.controls.size(); ++i) {
    const ControlDescription& control = description_.controls[i];
    const ChildStyle style = StyleOf(control, StartsGroup(description_, i));
    const Rect rect = PlacedInClient(control);
    HWND parent = control.inPane && pane_ != nullptr ? pane_ : window_;
    HWND handle = CreateWindowExW(
        style.extendedStyle, style.className,
        ToWide(control.text == nullptr ? "" : control.text).c_str(), style.style, rect.left,
        rect.top, rect.width, rect.height, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(ControlId(static_cast<int>(i)))),
        ProgramInstance(), nullptr);
    if (handle == nullptr) return;
    controls_.push_back({.handle = handle,
                         .kind = control.kind,
                         .original = nullptr,
                         .requestedFont = control.font,
                         .font = nullptr,
                         .tabStop = control.tabStop});
    NativeControl& created = controls_.back();
    SetControlFont(created, false);
    if (control.kind == ControlKind::kTable) SetUpListView(handle, control, dpi_);
    if (control.kind == ControlKind::kEditBox)
      SendMessageW(handle, EM_SETLIMITTEXT, kEditBoxMaxLength, 0);
    if (control.kind == ControlKind::kRadioBox && control.checked)
      SendMessageW(handle, BM_SETCHECK, BST_CHECKED, 0);
    // The object's address must be in place before the procedure is swapped, since
    // ControlProcedure can be called from then on. Swapping last also keeps the set-up messages
    // above away from it.
    SetWindowLongPtrW(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    created.original = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
        handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&NativeWindow::ControlProcedure)));
  }
}

void NativeWindow::OnDpiChanged(int dpi, const RECT& suggested) {
  // Set first, because every size, font and icon below is scaled by it.
  dpi_ = dpi;
  SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    const Rect rect = PlacedInClient(description_.controls[i]);
    SetWindowPos(controls_[i].handle, nullptr, rect.left, rect.top, rect.width, rect.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    SetControlFont(controls_[i], true);
    if (controls_[i].kind == ControlKind::kTable)
      ScaleListViewColumns(controls_[i].handle, description_.controls[i], dpi_);
  }
  // Scroll positions still date from the old DPI in the loop above; this fits them to the new
  // sizes and moves the pane's controls again.
  if (pane_ != nullptr) PlacePane();
  SetIcons();
}

HWND NativeWindow::ControlHandle(int control) const {
  if (window_ == nullptr || control < 0 || control >= static_cast<int>(controls_.size()))
    return nullptr;
  return controls_[static_cast<std::size_t>(control)].handle;
}

int NativeWindow::ControlAt(HWND handle) const {
  if (handle == nullptr || window_ == nullptr) return kNoControl;
  // An id alone could belong to a foreign window, so the handle found for it must be the same one.
  const int control = ControlIndex(GetDlgCtrlID(handle));
  return ControlHandle(control) == handle ? control : kNoControl;
}

void NativeWindow::Show() {
  if (window_ == nullptr) return;
  ShowWindow(window_, SW_SHOWNORMAL);
  UpdateWindow(window_);
}

void NativeWindow::Destroy() {
  quiet_ = true;
  HWND window = window_;
  // Cleared before the call, because DestroyWindow sends messages while it runs and handlers must
  // already see the window as gone. Callers make sure that window_ is not null.
  window_ = nullptr;
  DestroyWindow(window);
}

void NativeWindow::SetText(int control, std::string_view text) {
  HWND handle = ControlHandle(control);
  if (handle == nullptr) return;
  const std::wstring wide = ToWide(text);
  const ControlKind kind = controls_[static_cast<std::size_t>(control)].kind;
  const bool editBox = kind == ControlKind::kEditBox;
  // An edit control sends EN_CHANGE from within SetWindowTextW, so the flag has to cover that
  // call. The single report follows below, also when the new text equals the old.
  settingText_ = editBox;
  if (kind == ControlKind::kTextView) {
    ReplaceKeepingScroll(handle, wide.c_str());
  } else {
    SetWindowTextW(handle, wide.c_str());
  }
  settingText_ = false;
  if (editBox && !quiet_) ReportContentChanged(number_, control);
}

void NativeWindow::SetTable(int control, const TableContent& content) {
  HWND handle = ControlHandle(control);
  NativeControl& held = controls_[static_cast<std::size_t>(control)];
  if (handle == nullptr || held.kind != ControlKind::kTable) return;
  held.table = content;
  FillListView(handle, held.table);
}

const TableContent* NativeWindow::Table(int control) const {
  if (ControlHandle(control) == nullptr) return nullptr;
  const NativeControl& held = controls_[static_cast<std::size_t>(control)];
  // Points into controls_, so it lasts no longer than this object, and a later SetTable changes
  // what it shows.
  return held.kind == ControlKind::kTable ? &held.table : nullptr;
}

void NativeWindow::SetChart(int control, const ChartContent& content) {
  HWND handle = ControlHandle(control);
  NativeControl& held = controls_[static_cast<std::size_t>(control)];
  if (handle == nullptr || held.kind != ControlKind::kChart) return;
  held.chart = content;
  SetChartName(handle, held.chart);
}

void NativeWindow::Focus(int control) {
  HWND handle = ControlHandle(control);
  if (handle == nullptr) return;
  SetFocus(handle);
}

}  // namespace toolkit::win32
