// The runtime error, and how it is put into words apart from showing it, so that its bytes can
// be checked.
#pragma once

#include <cstdint>
#include <string>

namespace toolkit {

// Shows "运行时出错!" with the code and message as the error box, then ends the process with
// exit code -1 without the end routine. message is CP936.
[[noreturn]] void RaiseRuntimeError(std::int32_t code, const char* message);

// "运行时出错!" CR LF CR LF, then "错误代码：" code CR LF CR LF when the code is not 0, then
// "错误信息：" message CR LF when the message is not empty. message is CP936; null is empty.
std::string BuildRuntimeErrorMessage(std::int32_t code, const char* message);

}  // namespace toolkit
