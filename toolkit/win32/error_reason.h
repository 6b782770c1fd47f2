// The reason for a failed file operation where Windows has no Chinese words for it.
#pragma once

#include <string>

#include "toolkit/win32/windows_api.h"

namespace toolkit::win32 {

// The toolkit's Chinese reason (CP936) for the Windows error: the table's entry for the C
// runtime's error it stands for, or "错误 N" with the Windows code.
std::string TableReason(DWORD code);

}  // namespace toolkit::win32
