// The operations the application calls on the controls of the loaded window.
#pragma once

#include <cstdint>

#include "toolkit/window_description.h"

namespace toolkit {

// A text handed out is a block from AllocateMemory owned by the caller, null for the empty text;
// a text handed in is copied, null counting as empty.
char* ReadControlText(ControlRef control);
std::int32_t IsControlChecked(ControlRef control);
void SetControlText(ControlRef control, const char* text);

}  // namespace toolkit
