// The window operations of the backend, carried out on the native main window.
#include "toolkit/win32/win32_backend.h"

#include "toolkit/memory_service.h"
#include "toolkit/native_backend.h"
#include "toolkit/win32/native_window.h"

namespace toolkit {

Backend& NativeBackend() {
  static win32::Win32Backend backend;
  return backend;
}

}  // namespace toolkit

namespace toolkit::win32 {

Win32Backend::Win32Backend() = default;
Win32Backend::~Win32Backend() = default;

NativeWindow* Win32Backend::Held(int window) const {
  return window_ != nullptr && window_->Number() == window ? window_.get() : nullptr;
}

HWND Win32Backend::Control(int window, int control) const {
  const NativeWindow* held = Held(window);
  return held == nullptr ? nullptr : held->ControlHandle(control);
}

bool Win32Backend::CreateWindow(int window, const WindowDescription& description, int left,
                                int top) {
  if (window_ != nullptr && window_->IsCreated()) return false;
  window_ = std::make_unique<NativeWindow>(window, description, left, top);
  return window_->IsCreated();
}

void Win32Backend::ShowWindow(int window) {
  if (NativeWindow* held = Held(window)) held->Show();
}

void Win32Backend::DestroyWindow(int window) {
  if (NativeWindow* held = Held(window)) held->Destroy();
}

Rect Win32Backend::WindowRect(int window) {
  const NativeWindow* held = Held(window);
  RECT outer{};
  if (held == nullptr || !GetWindowRect(held->Handle(), &outer)) return {};
  return {outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top};
}

void Win32Backend::RaiseWindow(int window) {
  if (const NativeWindow* held = Held(window)) SetForegroundWindow(held->Handle());
}

std::string Win32Backend::ControlText(int window, int control) {
  HWND handle = Control(window, control);
  if (handle == nullptr) return {};
  const int length = GetWindowTextLengthA(handle);
  if (length <= 0) return {};
  const auto size = static_cast<std::size_t>(length) + 1;
  auto text = AllocateOrReport(size, [&] { return std::string(size, '\0'); });
  const int copied = GetWindowTextA(handle, text.data(), length + 1);
  text.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
  return text;
}

void Win32Backend::SetControlText(int window, int control, std::string_view text) {
  if (NativeWindow* held = Held(window)) held->SetText(control, text);
}

bool Win32Backend::IsChecked(int window, int control) {
  HWND handle = Control(window, control);
  return handle != nullptr && SendMessageA(handle, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Win32Backend::SetChecked(int window, int control, bool checked) {
  HWND handle = Control(window, control);
  if (handle != nullptr)
    SendMessageA(handle, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void Win32Backend::SetEnabled(int window, int control, bool enabled) {
  HWND handle = Control(window, control);
  if (handle != nullptr) EnableWindow(handle, enabled ? TRUE : FALSE);
}

int Win32Backend::FocusedControl(int window) {
  const NativeWindow* held = Held(window);
  return held == nullptr ? kNoControl : held->ControlAt(GetFocus());
}

void Win32Backend::FocusControl(int window, int control) {
  if (NativeWindow* held = Held(window)) held->Focus(control);
}

int Win32Backend::SelectionStart(int window, int control) {
  HWND handle = Control(window, control);
  if (handle == nullptr) return 0;
  DWORD start = 0;
  DWORD end = 0;
  SendMessageA(handle, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return static_cast<int>(start);
}

void Win32Backend::SetCaret(int window, int control, int position) {
  HWND handle = Control(window, control);
  if (handle != nullptr) SendMessageA(handle, EM_SETSEL, static_cast<WPARAM>(position), position);
}

void Win32Backend::ShowMessageBox(int window, std::string_view message) {
  const NativeWindow* held = Held(window);
  const std::string text(message);
  MessageBoxA(held == nullptr ? nullptr : held->Handle(), text.c_str(), nullptr,
              MB_OK | MB_ICONWARNING);
}

// Not yet: the window that copies and saves is not created on this backend.
void Win32Backend::CopyToClipboard(std::string_view) {}

std::optional<std::string> Win32Backend::AskSavePath(int, std::string_view) {
  return std::nullopt;
}

// The C runtime's rename never replaces a file; MoveFileEx does, in one step on one volume.
std::error_code Win32Backend::MoveFileOver(const std::string& from, const std::string& to) {
  if (MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return {};
  return {static_cast<int>(GetLastError()), std::system_category()};
}

std::string Win32Backend::ErrorReason(std::error_code error) {
  return error.message();
}

void Win32Backend::RunLoop() {
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

void Win32Backend::QuitLoop() {
  PostQuitMessage(0);
}

void* Win32Backend::WindowHandle() const {
  return window_ == nullptr ? nullptr : window_->Handle();
}

void* Win32Backend::ControlHandle(int control) const {
  return window_ == nullptr ? nullptr : window_->ControlHandle(control);
}

}  // namespace toolkit::win32
