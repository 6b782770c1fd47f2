// Why a file operation failed, in the program's own language, for the box after "文件未能保存：".
#pragma once

#include <string>
#include <system_error>

namespace toolkit {

// The reason as a short Chinese phrase (CP936), looked up by the error's generic condition, so
// that one table serves every platform: a backend hands in its own codes mapped to the generic
// ones where it knows a match. An error without a generic condition the table names reads
// "错误 N", N the error's own value; the C library's English text never appears.
std::string ErrorReasonText(std::error_code error);

// "错误 N": the reason for a platform's own code that has no generic condition in the table.
std::string NumberedReasonText(int value);

}  // namespace toolkit
