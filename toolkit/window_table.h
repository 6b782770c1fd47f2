// Whether a window table can be used at all: the check StartRuntime makes before taking it.
#pragma once

#include <span>

#include "toolkit/window_description.h"

namespace toolkit {

// False for an empty table, a missing window, a window without controls, a control of unknown
// kind, and a binding to a control or event that does not exist or without a routine.
bool IsReadableTable(std::span<const WindowDescription* const> windows);

}  // namespace toolkit
