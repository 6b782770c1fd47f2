// The window operations of the backend, carried out on the native windows it holds.
#include "toolkit/win32/win32_backend.h"

#include "toolkit/memory_service.h"
#include "toolkit/native_backend.h"
#include "toolkit/win32/dpi_scaling.h"
#include "toolkit/win32/native_window.h"
#include "toolkit/win32/table_and_chart.h"
#include "toolkit/win32/wide_text.h"

namespace toolkit {

// Built on the first call; every caller shares this one backend and the windows it holds.
Backend& NativeBackend() {
  static win32::Win32Backend backend;
  return backend;
}

}  // namespace toolkit

namespace toolkit::win32 {

Win32Backend::Win32Backend() = default;
// Defined here, where NativeWindow is a complete type: the header only declares it, and destroying
// the unique_ptrs needs the full class.
Win32Backend::~Win32Backend() = default;

// The gate for the operations below: a negative number, one past the end, an empty slot and a
// destroyed window all give null, which the callers turn into doing nothing or an empty answer.
NativeWindow* Win32Backend::Held(int window) const {
  if (window < 0 || static_cast<std::size_t>(window) >= windows_.size()) return nullptr;
  NativeWindow* held = windows_[static_cast<std::size_t>(window)].get();
  return held != nullptr && held->IsCreated() ? held : nullptr;
}

void* Win32Backend::AnyWindow() const {
  for (const std::unique_ptr<NativeWindow>& held : windows_) {
    if (held != nullptr && held->IsCreated()) return held->Handle();
  }
  return nullptr;
}

namespace {

// The native control, or null when its window is not held.
HWND Handle(const NativeWindow* held, int control) {
  return held == nullptr ? nullptr : held->ControlHandle(control);
}

}  // namespace

bool Win32Backend::CreateWindow(int window, const WindowDescription& description, Rect outer) {
  // A number in use is refused; one whose window has been destroyed can be used again.
  if (window < 0 || Held(window) != nullptr) return false;
  const auto index = static_cast<std::size_t>(window);
  // Creating window 3 first makes four slots, with 0 to 2 empty. Growing moves the pointers but
  // not the NativeWindow objects, so a window at work in its own procedure stays where it is.
  if (index >= windows_.size()) windows_.resize(index + 1);
  // The new object is complete before it replaces the old one, so Held gives null for this number
  // while the constructor runs. If creation fails the object stays in the slot, still counts as
  // not held, and the number can be tried again.
  windows_[index] = std::make_unique<NativeWindow>(window, description, outer);
  return windows_[index]->IsCreated();
}

void Win32Backend::ShowWindow(int window) {
  if (NativeWindow* held = Held(window)) held->Show();
}

void Win32Backend::DestroyWindow(int window) {
  if (NativeWindow* held = Held(window)) held->Destroy();
}

// In device-independent pixels, as the toolkit places windows: the position at the system's DPI,
// as windows are created, the size at the window's own.
Rect Win32Backend::WindowRect(int window) {
  const NativeWindow* held = Held(window);
  RECT outer{};
  if (held == nullptr || !GetWindowRect(held->Handle(), &outer)) return {};
  const int systemDpi = SystemDpi();
  const int dpi = WindowDpi(held->Handle());
  // With the system at 96 DPI and the window at 144, edges at 150 and 750 give left 150 and width
  // 400.
  return {DeviceIndependent(outer.left, systemDpi), DeviceIndependent(outer.top, systemDpi),
          DeviceIndependent(outer.right - outer.left, dpi),
          DeviceIndependent(outer.bottom - outer.top, dpi)};
}

void Win32Backend::RaiseWindow(int window) {
  const NativeWindow* held = Held(window);
  if (held == nullptr) return;
  // Bringing a minimised window to the front does not open it, so it is restored first. The
  // leading colons reach the Windows function, which the member of the same name hides.
  if (IsIconic(held->Handle())) ::ShowWindow(held->Handle(), SW_RESTORE);
  SetForegroundWindow(held->Handle());
}

const TableContent* Win32Backend::TableOf(int window, int control) const {
  const NativeWindow* held = Held(window);
  return held == nullptr ? nullptr : held->Table(control);
}

std::string Win32Backend::ControlText(int window, int control) {
  HWND handle = Handle(Held(window), control);
  if (handle == nullptr) return {};
  // A table's text lies in its cells and not in the window text, so it is answered from the
  // content.
  if (const TableContent* table = TableOf(window, control)) return AllRowsText(*table);
  const int length = GetWindowTextLengthW(handle);
  if (length <= 0) return {};
  // Room for the terminator, which GetWindowTextW writes and counts in the buffer size but not in
  // its result.
  const auto size = static_cast<std::size_t>(length) + 1;
  auto text = AllocateOrReport(size * sizeof(wchar_t), [&] { return std::wstring(size, L'\0'); });
  const int copied = GetWindowTextW(handle, text.data(), length + 1);
  // The length asked for beforehand may be larger than the real one, so the string is cut to what
  // was copied; this also removes the terminator's place.
  text.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
  return FromWide(text);
}

void Win32Backend::SetControlText(int window, int control, std::string_view text) {
  if (NativeWindow* held = Held(window)) held->SetText(control, text);
}

bool Win32Backend::IsChecked(int window, int control) {
  HWND handle = Handle(Held(window), control);
  return handle != nullptr && SendMessageW(handle, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Win32Backend::SetChecked(int window, int control, bool checked) {
  HWND handle = Handle(Held(window), control);
  if (handle != nullptr)
    SendMessageW(handle, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void Win32Backend::SetEnabled(int window, int control, bool enabled) {
  HWND handle = Handle(Held(window), control);
  if (handle != nullptr) EnableWindow(handle, enabled ? TRUE : FALSE);
}

void Win32Backend::SetVisible(int window, int control, bool visible) {
  HWND handle = Handle(Held(window), control);
  // SW_SHOWNA shows the control without activating it.
  if (handle != nullptr) ::ShowWindow(handle, visible ? SW_SHOWNA : SW_HIDE);
}

void Win32Backend::SetTable(int window, int control, const TableContent& content) {
  if (NativeWindow* held = Held(window)) held->SetTable(control, content);
}

std::vector<int> Win32Backend::SelectedRows(int window, int control) {
  HWND handle = Handle(Held(window), control);
  const NativeWindow* held = Held(window);
  // A handle that is not null means the window is held, so held can be used here. Controls that
  // are not tables are turned away because the ListView message means nothing to them.
  if (handle == nullptr || held->Table(control) == nullptr) return {};
  return SelectedListViewRows(handle);
}

void Win32Backend::SetChart(int window, int control, const ChartContent& content) {
  if (NativeWindow* held = Held(window)) held->SetChart(control, content);
}

int Win32Backend::FocusedControl(int window) {
  const NativeWindow* held = Held(window);
  return held == nullptr ? kNoControl : held->ControlAt(GetFocus());
}

void Win32Backend::FocusControl(int window, int control) {
  if (NativeWindow* held = Held(window)) held->Focus(control);
}

int Win32Backend::SelectionStart(int window, int control) {
  HWND handle = Handle(Held(window), control);
  if (handle == nullptr) return 0;
  DWORD start = 0;
  DWORD end = 0;
  // The positions come back through the pointers because the message's return value has only 16
  // bits for each. They count UTF-16 units, not CP936 bytes.
  SendMessageW(handle, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return static_cast<int>(start);
}

void Win32Backend::SetCaret(int window, int control, int position) {
  HWND handle = Handle(Held(window), control);
  // Equal start and end select nothing and just place the caret.
  if (handle != nullptr) SendMessageW(handle, EM_SETSEL, static_cast<WPARAM>(position), position);
}

void Win32Backend::ShowMessageBox(int window, std::string_view message) {
  const NativeWindow* held = Held(window);
  HWND owner = held == nullptr ? nullptr : held->Handle();
  // The owner's own caption, as the user sees it in its title bar.
  wchar_t caption[256] = {};
  // A caption longer than 255 units is cut to fit. Without a held window the box has no owner;
  // with one, the owner is disabled until the box closes.
  if (owner != nullptr) GetWindowTextW(owner, caption, static_cast<int>(std::size(caption)));
  MessageBoxW(owner, ToWide(message).c_str(), caption, MB_OK | MB_ICONWARNING);
}

void Win32Backend::RunLoop() {
  MSG message;
  // GetMessageW gives 0 for WM_QUIT and -1 for an error; comparing with greater than zero ends the
  // loop on both.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void Win32Backend::QuitLoop() {
  // Returns at once; RunLoop ends only when it next fetches a message and finds the quit request.
  PostQuitMessage(0);
}

void* Win32Backend::WindowHandle(int window) const {
  const NativeWindow* held = Held(window);
  return held == nullptr ? nullptr : held->Handle();
}

void* Win32Backend::ControlHandle(int control) const {
  return ControlHandle(0, control);
}

void* Win32Backend::ControlHandle(int window, int control) const {
  return Handle(Held(window), control);
}

}  // namespace toolkit::win32
