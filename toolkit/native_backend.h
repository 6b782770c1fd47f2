// The backend of the platform the program was built for (Qt on Linux, Win32 on Windows). Each
// backend library defines it; the program's entry point is its only caller.
#pragma once

#include "toolkit/backend.h"

namespace toolkit {

Backend& NativeBackend();

}  // namespace toolkit
