// Why a file operation failed, in Chinese: Windows' own words in Simplified Chinese where the
// system has them, else the toolkit's table of reasons.
#include "toolkit/win32/error_reason.h"

#include <optional>
#include <string>
#include <string_view>

#include "toolkit/error_reasons.h"
#include "toolkit/win32/wide_text.h"
#include "toolkit/win32/win32_backend.h"
#include "toolkit/win32/windows_api.h"

namespace toolkit::win32 {
namespace {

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

// The C runtime's name for a Windows error a save meets, for the table; none for the others.
std::optional<std::errc> GenericErrorOf(DWORD code) {
  switch (code) {
    case ERROR_ACCESS_DENIED:
      return std::errc::permission_denied;
    case ERROR_WRITE_PROTECT:
      return std::errc::read_only_file_system;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
      return std::errc::no_such_file_or_directory;
    case ERROR_DIRECTORY:
      return std::errc::not_a_directory;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return std::errc::no_space_on_device;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return std::errc::file_exists;
    case ERROR_FILENAME_EXCED_RANGE:
      return std::errc::filename_too_long;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
      return std::errc::invalid_argument;
    case ERROR_TOO_MANY_OPEN_FILES:
      return std::errc::too_many_files_open;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return std::errc::device_or_resource_busy;
    case ERROR_WRITE_FAULT:
    case ERROR_READ_FAULT:
    case ERROR_CRC:
      return std::errc::io_error;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return std::errc::not_enough_memory;
    case ERROR_NOT_SAME_DEVICE:
      return std::errc::cross_device_link;
    default:
      return std::nullopt;
  }
}

// Windows' message in Simplified Chinese, without its line end; empty when the system has no
// Chinese messages (a Western Windows without the language pack) or none for the code.
std::string ChineseSystemMessage(DWORD code) {
  wchar_t text[512] = {};
  DWORD length =
      FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
                     MAKELANGID(LANG_CHINESE_SIMPLIFIED, SUBLANG_CHINESE_SIMPLIFIED), text,
                     sizeof text / sizeof text[0], nullptr);
  while (length > 0 &&
         (text[length - 1] == L'\r' || text[length - 1] == L'\n' || text[length - 1] == L' '))
    --length;
  return FromWide(std::wstring_view(text, length));
}

}  // namespace

std::string TableReason(DWORD code) {
  const std::optional<std::errc> generic = GenericErrorOf(code);
  if (!generic) return NumberedReasonText(static_cast<int>(code));
  return ErrorReasonText(std::make_error_code(*generic));
}

std::string Win32Backend::ErrorReason(std::error_code error) {
  DWORD code = 0;
  if (error.category() == std::system_category()) {
    code = static_cast<DWORD>(error.value());
  } else if (error.category() == std::generic_category()) {
    code = SystemErrorOf(static_cast<std::errc>(error.value()));
  }
  std::string reason = code == 0 ? std::string() : ChineseSystemMessage(code);
  if (!reason.empty()) return reason;
  return error.category() == std::system_category() ? TableReason(code) : ErrorReasonText(error);
}

}  // namespace toolkit::win32
