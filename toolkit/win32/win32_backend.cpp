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

bool Win32Backend::CreateWindow(const WindowDescription& window, int left, int top) {
  window_ = std::make_unique<NativeWindow>(window, left, top);
  return window_->IsCreated();
}

void Win32Backend::ShowWindow() {
  if (window_ != nullptr) window_->Show();
}

void Win32Backend::DestroyWindow() {
  if (window_ != nullptr) window_->Destroy();
}

std::string Win32Backend::ControlText(int control) {
  HWND handle = static_cast<HWND>(ControlHandle(control));
  if (handle == nullptr) return {};
  const int length = GetWindowTextLengthA(handle);
  if (length <= 0) return {};
  const auto size = static_cast<std::size_t>(length) + 1;
  auto text = AllocateOrReport(size, [&] { return std::string(size, '\0'); });
  const int copied = GetWindowTextA(handle, text.data(), length + 1);
  text.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
  return text;
}

void Win32Backend::SetControlText(int control, std::string_view text) {
  if (window_ != nullptr) window_->SetText(control, text);
}

bool Win32Backend::IsChecked(int control) {
  HWND handle = static_cast<HWND>(ControlHandle(control));
  return handle != nullptr && SendMessageA(handle, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Win32Backend::SetChecked(int control, bool checked) {
  HWND handle = static_cast<HWND>(ControlHandle(control));
  if (handle != nullptr)
    SendMessageA(handle, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

int Win32Backend::FocusedControl() {
  return window_ == nullptr ? kNoControl : window_->ControlAt(GetFocus());
}

void Win32Backend::FocusControl(int control) {
  if (window_ != nullptr) window_->Focus(control);
}

int Win32Backend::SelectionStart(int control) {
  HWND handle = static_cast<HWND>(ControlHandle(control));
  if (handle == nullptr) return 0;
  DWORD start = 0;
  DWORD end = 0;
  SendMessageA(handle, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return static_cast<int>(start);
}

void Win32Backend::SetCaret(int control, int position) {
  HWND handle = static_cast<HWND>(ControlHandle(control));
  if (handle != nullptr) SendMessageA(handle, EM_SETSEL, static_cast<WPARAM>(position), position);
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
