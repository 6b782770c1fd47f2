// What the backend offers for the user's data: the clipboard and the system's own text for a file
// operation that failed.
#include <string>

#include "toolkit/win32/native_window.h"
#include "toolkit/win32/win32_backend.h"
#include "toolkit/win32/windows_api.h"

namespace toolkit::win32 {
namespace {

// The CP936 bytes as a zero-terminated UTF-16 block for the clipboard; null when refused.
HGLOBAL WideBlock(std::string_view cp936) {
  constexpr UINT kCodePage = 936;
  const auto length = static_cast<int>(cp936.size());
  const int units =
      length == 0 ? 0 : MultiByteToWideChar(kCodePage, 0, cp936.data(), length, nullptr, 0);
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (static_cast<SIZE_T>(units) + 1) * sizeof(wchar_t));
  if (block == nullptr) return nullptr;
  auto* wide = static_cast<wchar_t*>(GlobalLock(block));
  if (wide == nullptr) {
    GlobalFree(block);
    return nullptr;
  }
  if (units > 0) MultiByteToWideChar(kCodePage, 0, cp936.data(), length, wide, units);
  wide[units] = 0;
  GlobalUnlock(block);
  return block;
}

// The Windows error a C runtime error stands for; 0 when none does.
DWORD SystemErrorOf(std::errc error) {
  switch (error) {
    case std::errc::permission_denied:
    case std::errc::operation_not_permitted:
    case std::errc::is_a_directory:
    case std::errc::read_only_file_system:
      return ERROR_ACCESS_DENIED;
    case std::errc::no_such_file_or_directory:
    case std::errc::not_a_directory:
      return ERROR_PATH_NOT_FOUND;
    case std::errc::no_space_on_device:
      return ERROR_DISK_FULL;
    case std::errc::file_exists:
      return ERROR_FILE_EXISTS;
    case std::errc::filename_too_long:
      return ERROR_FILENAME_EXCED_RANGE;
    case std::errc::invalid_argument:
      return ERROR_INVALID_NAME;
    case std::errc::too_many_files_open:
      return ERROR_TOO_MANY_OPEN_FILES;
    case std::errc::io_error:
      return ERROR_WRITE_FAULT;
    default:
      return 0;
  }
}

// FormatMessageA's text in the ANSI code page, without its line end; empty when it has none.
std::string SystemMessage(DWORD code) {
  char text[512] = {};
  DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                code, 0, text, sizeof text, nullptr);
  while (length > 0 && (text[length - 1] == '\r' || text[length - 1] == '\n')) --length;
  return std::string(text, length);
}

}  // namespace

void Win32Backend::CopyToClipboard(std::string_view text) {
  // EmptyClipboard gives the clipboard to the window that opened it; without one, setting the
  // data would fail.
  HWND owner = AnyWindow();
  if (owner == nullptr) return;
  HGLOBAL block = WideBlock(text);
  if (block == nullptr) return;
  if (!OpenClipboard(owner)) {
    GlobalFree(block);
    return;
  }
  EmptyClipboard();
  // Once it is placed the clipboard owns the block.
  if (SetClipboardData(CF_UNICODETEXT, block) == nullptr) GlobalFree(block);
  CloseClipboard();
}

std::string Win32Backend::ErrorReason(std::error_code error) {
  DWORD code = 0;
  if (error.category() == std::system_category()) {
    code = static_cast<DWORD>(error.value());
  } else if (error.category() == std::generic_category()) {
    code = SystemErrorOf(static_cast<std::errc>(error.value()));
  }
  std::string reason = code == 0 ? std::string() : SystemMessage(code);
  return reason.empty() ? error.message() : reason;
}

}  // namespace toolkit::win32
