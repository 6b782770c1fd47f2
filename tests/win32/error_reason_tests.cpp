// The reason a failed save gives on Windows: the system's own words in Simplified Chinese where
// it has them, else the toolkit's Chinese table; never English, whatever the system's language.
#include <gtest/gtest.h>

#include <string>
#include <system_error>

#include "convert/cp936_literal.h"
#include "toolkit/native_backend.h"
#include "toolkit/win32/error_reason.h"
#include "toolkit/win32/windows_api.h"

namespace win32_tests {
namespace {

bool HasLatinLetters(const std::string& text) {
  return text.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") !=
         std::string::npos;
}

TEST(Win32ErrorReason, TheErrorsASaveMeetsReadInChinese) {
  const DWORD kCodes[] = {
      ERROR_ACCESS_DENIED,     ERROR_PATH_NOT_FOUND,   ERROR_FILE_NOT_FOUND,
      ERROR_DISK_FULL,         ERROR_HANDLE_DISK_FULL, ERROR_WRITE_PROTECT,
      ERROR_SHARING_VIOLATION, ERROR_INVALID_NAME,     ERROR_FILENAME_EXCED_RANGE};
  for (const DWORD code : kCodes) {
    SCOPED_TRACE(code);
    const std::string reason =
        toolkit::NativeBackend().ErrorReason({static_cast<int>(code), std::system_category()});
    EXPECT_FALSE(reason.empty());
    EXPECT_FALSE(HasLatinLetters(reason)) << reason;
  }
  // The C runtime's errors (fopen's) are read as the Windows errors they stand for.
  const std::string reason =
      toolkit::NativeBackend().ErrorReason(std::make_error_code(std::errc::permission_denied));
  EXPECT_FALSE(reason.empty());
  EXPECT_FALSE(HasLatinLetters(reason)) << reason;
}

// What a Windows without Chinese messages shows.
TEST(Win32ErrorReason, TheTableReadsEachWindowsErrorAsTheCRuntimesOne) {
  struct Case {
    DWORD code;
    const char* reason;
  };
  const Case kCases[] = {
      {ERROR_ACCESS_DENIED, "没有权限"_cp936},
      {ERROR_WRITE_PROTECT, "文件系统是只读的"_cp936},
      {ERROR_PATH_NOT_FOUND, "文件或文件夹不存在"_cp936},
      {ERROR_DISK_FULL, "磁盘空间不足"_cp936},
      {ERROR_HANDLE_DISK_FULL, "磁盘空间不足"_cp936},
      {ERROR_SHARING_VIOLATION, "文件正被使用"_cp936},
      {ERROR_FILENAME_EXCED_RANGE, "文件名过长"_cp936},
      {ERROR_ALREADY_EXISTS, "文件已存在"_cp936},
      {ERROR_NOT_READY, "错误 21"_cp936},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(toolkit::win32::TableReason(c.code), c.reason);
  }
}

}  // namespace
}  // namespace win32_tests
