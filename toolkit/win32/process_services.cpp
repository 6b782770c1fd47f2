// What the backend takes from the process rather than from the window: the heap, the program's
// folder, the screen and the error box.
#include <string>

#include "toolkit/error_texts.h"
#include "toolkit/win32/dpi_scaling.h"
#include "toolkit/win32/native_window.h"
#include "toolkit/win32/program_folder.h"
#include "toolkit/win32/wide_text.h"
#include "toolkit/win32/win32_backend.h"
#include "toolkit/win32/windows_api.h"

namespace toolkit::win32 {
namespace {

void* AllocateFromProcessHeap(std::uint32_t size) {
  // A block of 0 bytes is still a block, and null would read as a refusal.
  return HeapAlloc(GetProcessHeap(), 0, size == 0 ? 1 : size);
}

void ReleaseToProcessHeap(void* block) {
  HeapFree(GetProcessHeap(), 0, block);
}

std::wstring ProgramFilePath() {
  // Long paths (up to 32767 characters) do not fit MAX_PATH; grow until the name fits.
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    if (path.size() >= 32768) return {};
    path.resize(path.size() * 2);
  }
}

}  // namespace

BlockHeap Win32Backend::Heap() {
  return BlockHeap{AllocateFromProcessHeap, ReleaseToProcessHeap};
}

void Win32Backend::EnterProgramFolder() {
  const std::wstring folder = FolderOfFile(ProgramFilePath());
  if (!folder.empty()) SetCurrentDirectoryW(folder.c_str());
}

ScreenSize Win32Backend::PrimaryScreenSize() {
  // In device-independent pixels, as the toolkit places windows.
  const int dpi = SystemDpi();
  return {DeviceIndependent(GetSystemMetrics(SM_CXSCREEN), dpi),
          DeviceIndependent(GetSystemMetrics(SM_CYSCREEN), dpi)};
}

// The work area of the screen showing the window (the primary one before it is created), in
// device-independent pixels at the system's DPI, as windows are placed.
Rect Win32Backend::AvailableArea(int window) {
  const NativeWindow* held = Held(window);
  HMONITOR monitor = held != nullptr ? MonitorFromWindow(held->Handle(), MONITOR_DEFAULTTOPRIMARY)
                                     : MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (monitor == nullptr || !GetMonitorInfoA(monitor, &info)) {
    const ScreenSize screen = PrimaryScreenSize();
    return {0, 0, screen.width, screen.height};
  }
  const int dpi = SystemDpi();
  const RECT& work = info.rcWork;
  return {DeviceIndependent(work.left, dpi), DeviceIndependent(work.top, dpi),
          DeviceIndependent(work.right - work.left, dpi),
          DeviceIndependent(work.bottom - work.top, dpi)};
}

void Win32Backend::ShowErrorBox(std::string_view message) {
  // In front of every window of the program, also of one that was opening when the error came.
  MessageBoxW(nullptr, ToWide(message).c_str(), ToWide(error_texts::kCaption).c_str(),
              MB_ICONSTOP | MB_OK | MB_SETFOREGROUND | MB_TOPMOST);
}

}  // namespace toolkit::win32
