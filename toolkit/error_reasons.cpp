#include "toolkit/error_reasons.h"

#include <cerrno>
#include <charconv>

namespace toolkit {
namespace {

struct Reason {
  int condition;  // an errno value, as std::errc names it
  const char* text;
};

constexpr int Errno(std::errc condition) {
  return static_cast<int>(condition);
}

// The failures a save meets: the folder or the file refused, the disk full, the name wrong.
constexpr Reason kReasons[] = {
    {Errno(std::errc::permission_denied), "\xC3\xBB\xD3\xD0\xC8\xA8\xCF\xDE"},  // 没有权限
    {Errno(std::errc::operation_not_permitted),
     "\xB2\xBB\xD4\xCA\xD0\xED\xB5\xC4\xB2\xD9\xD7\xF7"},  // 不允许的操作
    {Errno(std::errc::read_only_file_system),
     "\xCE\xC4\xBC\xFE\xCF\xB5\xCD\xB3\xCA\xC7\xD6\xBB\xB6\xC1\xB5\xC4"},  // 文件系统是只读的
    {Errno(std::errc::no_space_on_device),
     "\xB4\xC5\xC5\xCC\xBF\xD5\xBC\xE4\xB2\xBB\xD7\xE3"},  // 磁盘空间不足
#ifdef EDQUOT
    {EDQUOT, "\xB3\xAC\xB3\xF6\xB4\xC5\xC5\xCC\xC5\xE4\xB6\xEE"},  // 超出磁盘配额
#endif
    {Errno(std::errc::no_such_file_or_directory),
     "\xCE\xC4\xBC\xFE\xBB\xF2\xCE\xC4\xBC\xFE\xBC\xD0\xB2\xBB\xB4\xE6\xD4\xDA"},  // 文件或文件夹不存在
    {Errno(std::errc::not_a_directory),
     "\xC2\xB7\xBE\xB6\xD6\xD0\xD3\xD0\xD2\xBB\xCF\xEE\xB2\xBB\xCA\xC7\xCE\xC4\xBC\xFE\xBC"
     "\xD0"},  // 路径中有一项不是文件夹
    {Errno(std::errc::is_a_directory),
     "\xD5\xE2\xCA\xC7\xD2\xBB\xB8\xF6\xCE\xC4\xBC\xFE\xBC\xD0"},  // 这是一个文件夹
    {Errno(std::errc::filename_too_long),
     "\xCE\xC4\xBC\xFE\xC3\xFB\xB9\xFD\xB3\xA4"},  // 文件名过长
    {Errno(std::errc::invalid_argument), "\xCE\xC4\xBC\xFE\xC3\xFB\xCE\xDE\xD0\xA7"},  // 文件名无效
    {Errno(std::errc::file_exists), "\xCE\xC4\xBC\xFE\xD2\xD1\xB4\xE6\xD4\xDA"},  // 文件已存在
    {Errno(std::errc::io_error),
     "\xB6\xC1\xD0\xB4\xB4\xC5\xC5\xCC\xCA\xB1\xB3\xF6\xB4\xED"},  // 读写磁盘时出错
    {Errno(std::errc::too_many_files_open),
     "\xB4\xF2\xBF\xAA\xB5\xC4\xCE\xC4\xBC\xFE\xB9\xFD\xB6\xE0"},  // 打开的文件过多
    {Errno(std::errc::too_many_files_open_in_system),
     "\xCF\xB5\xCD\xB3\xB4\xF2\xBF\xAA\xB5\xC4\xCE\xC4\xBC\xFE\xB9\xFD\xB6\xE0"},  // 系统打开的文件过多
    {Errno(std::errc::device_or_resource_busy),
     "\xCE\xC4\xBC\xFE\xD5\xFD\xB1\xBB\xCA\xB9\xD3\xC3"},  // 文件正被使用
    {Errno(std::errc::text_file_busy),
     "\xCE\xC4\xBC\xFE\xD5\xFD\xB1\xBB\xCA\xB9\xD3\xC3"},                    // 文件正被使用
    {Errno(std::errc::file_too_large), "\xCE\xC4\xBC\xFE\xB9\xFD\xB4\xF3"},  // 文件过大
    {Errno(std::errc::not_enough_memory), "\xC4\xDA\xB4\xE6\xB2\xBB\xD7\xE3"},  // 内存不足
    {Errno(std::errc::too_many_symbolic_link_levels),
     "\xB7\xFB\xBA\xC5\xC1\xB4\xBD\xD3\xB2\xE3\xCA\xFD\xB9\xFD\xB6\xE0"},  // 符号链接层数过多
    {Errno(std::errc::cross_device_link),
     "\xB2\xBB\xC4\xDC\xBF\xE7\xCE\xC4\xBC\xFE\xCF\xB5\xCD\xB3\xD2\xC6\xB6\xAF"},  // 不能跨文件系统移动
};

constexpr char kOtherError[] = "\xB4\xED\xCE\xF3 ";  // "错误 "

}  // namespace

std::string NumberedReasonText(int value) {
  char digits[16];
  const auto written = std::to_chars(digits, digits + sizeof digits, value);
  return kOtherError + std::string(digits, written.ptr);
}

std::string ErrorReasonText(std::error_code error) {
  const std::error_condition condition = error.default_error_condition();
  if (condition.category() == std::generic_category()) {
    for (const Reason& reason : kReasons) {
      if (reason.condition == condition.value()) return reason.text;
    }
  }
  return NumberedReasonText(error.value());
}

}  // namespace toolkit
