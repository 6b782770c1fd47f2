#include <gtest/gtest.h>

#include <cerrno>
#include <future>
#include <string>
#include <system_error>

#include "convert/cp936_literal.h"
#include "toolkit/error_reasons.h"

namespace {

using toolkit::ErrorReasonText;

std::error_code Generic(int value) {
  return {value, std::generic_category()};
}

TEST(ErrorReasons, TheErrorsASaveMeetsReadInChinese) {
  struct Case {
    int condition;
    std::string reason;
  };
  const Case kCases[] = {
      {EACCES, "没有权限"_cp936},           {EPERM, "不允许的操作"_cp936},
      {EROFS, "文件系统是只读的"_cp936},    {ENOSPC, "磁盘空间不足"_cp936},
      {ENOENT, "文件或文件夹不存在"_cp936}, {ENOTDIR, "路径中有一项不是文件夹"_cp936},
      {EISDIR, "这是一个文件夹"_cp936},     {ENAMETOOLONG, "文件名过长"_cp936},
      {EEXIST, "文件已存在"_cp936},         {EIO, "读写磁盘时出错"_cp936},
      {EMFILE, "打开的文件过多"_cp936},     {EBUSY, "文件正被使用"_cp936},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.condition);
    EXPECT_EQ(ErrorReasonText(Generic(c.condition)), c.reason);
#ifndef _WIN32
    // The standard library's file functions report the same errors in the system's category.
    EXPECT_EQ(ErrorReasonText({c.condition, std::system_category()}), c.reason);
#endif
  }
#ifdef EDQUOT
  // Not one of std::errc's names, so it comes only as the C runtime's errno.
  EXPECT_EQ(ErrorReasonText(Generic(EDQUOT)), "超出磁盘配额"_cp936);
#endif
}

TEST(ErrorReasons, AnErrorTheTableDoesNotNameReadsAsItsNumber) {
  EXPECT_EQ(ErrorReasonText(Generic(EPIPE)), "错误 "_cp936 + std::to_string(EPIPE));
  // Another category's values are not C runtime errors, whatever their number.
  EXPECT_EQ(ErrorReasonText(std::make_error_code(std::future_errc::broken_promise)),
            "错误 "_cp936 + std::to_string(static_cast<int>(std::future_errc::broken_promise)));
  EXPECT_EQ(toolkit::NumberedReasonText(-2147024891), "错误 -2147024891"_cp936);
}

// The C library's own (English) text never reaches the box, for any error it knows.
TEST(ErrorReasons, NoErrorReadsInEnglish) {
  for (int value = 1; value < 200; ++value) {
    const std::string reason = ErrorReasonText(Generic(value));
    SCOPED_TRACE(reason);
    EXPECT_EQ(reason.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"),
              std::string::npos);
  }
}

}  // namespace
