/*
 * Turns an error code into a CP936 phrase by mapping it to its generic condition and searching a
 * small table for that condition. Whatever the table lacks falls through to a text that carries
 * the error's own number. No state is kept between calls.
 */
#include "toolkit/error_reasons.h"

#include <cerrno>
#include <charconv>

#include "convert/cp936_literal.h"

namespace toolkit {
namespace {

struct Reason {
  int condition;  // an errno value, as std::errc names it
  const char* text;
};

// Lets the table be built at compile time from the portable names, since the value behind each
// std::errc name is the errno number itself.
constexpr int Errno(std::errc condition) {
  return static_cast<int>(condition);
}

// The failures a save meets: the folder or the file refused, the disk full, the name wrong.
constexpr Reason kReasons[] = {
    {Errno(std::errc::permission_denied), "没有权限"_cp936},
    {Errno(std::errc::operation_not_permitted), "不允许的操作"_cp936},
    {Errno(std::errc::read_only_file_system), "文件系统是只读的"_cp936},
    {Errno(std::errc::no_space_on_device), "磁盘空间不足"_cp936},
#ifdef EDQUOT
    {EDQUOT, "超出磁盘配额"_cp936},
#endif
    {Errno(std::errc::no_such_file_or_directory), "文件或文件夹不存在"_cp936},
    {Errno(std::errc::not_a_directory), "路径中有一项不是文件夹"_cp936},
    {Errno(std::errc::is_a_directory), "这是一个文件夹"_cp936},
    {Errno(std::errc::filename_too_long), "文件名过长"_cp936},
    {Errno(std::errc::invalid_argument), "文件名无效"_cp936},
    {Errno(std::errc::file_exists), "文件已存在"_cp936},
    {Errno(std::errc::io_error), "读写磁盘时出错"_cp936},
    {Errno(std::errc::too_many_files_open), "打开的文件过多"_cp936},
    {Errno(std::errc::too_many_files_open_in_system), "系统打开的文件过多"_cp936},
    {Errno(std::errc::device_or_resource_busy), "文件正被使用"_cp936},
    {Errno(std::errc::text_file_busy), "文件正被使用"_cp936},
    {Errno(std::errc::file_too_large), "文件过大"_cp936},
    {Errno(std::errc::not_enough_memory), "内存不足"_cp936},
    {Errno(std::errc::too_many_symbolic_link_levels), "符号链接层数过多"_cp936},
    {Errno(std::errc::cross_device_link), "不能跨文件系统移动"_cp936},
};

constexpr auto& kOtherError = "错误 "_cp936;

}  // namespace

std::string NumberedReasonText(int value) {
  // The longest 32-bit value, -2147483648, takes 11 characters. std::to_chars writes no
  // terminator, so the string's end is taken from written.ptr.
  char digits[16];
  const auto written = std::to_chars(digits, digits + sizeof digits, value);
  return kOtherError + std::string(digits, written.ptr);
}

std::string ErrorReasonText(std::error_code error) {
  const std::error_condition condition = error.default_error_condition();
  // A code without a generic match keeps its own category here, and its number may happen to equal
  // an unrelated errno value, so it must not be compared with the table.
  if (condition.category() == std::generic_category()) {
    for (const Reason& reason : kReasons) {
      if (reason.condition == condition.value()) return reason.text;
    }
  }
  // The error's own value, not the condition's: the two can differ once a platform's code has been
  // mapped.
  return NumberedReasonText(error.value());
}

}  // namespace toolkit
