#pragma once

#include "tests/scenarios/counting_backend.h"
#include "toolkit/win32/win32_backend.h"

namespace win32_tests {
using CountingBackend = scenarios::CountingBackend<toolkit::win32::Win32Backend>;
}  // namespace win32_tests
