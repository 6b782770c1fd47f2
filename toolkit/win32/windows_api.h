// The Windows headers as every file of this backend includes them, without the macros that collide
// with the toolkit's own names. The backend names the wide-character interfaces (the ...W
// functions) itself, and hands them its texts through wide_text.h.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif

#include <windows.h>

#include <commctrl.h>

// Backend::CreateWindow would otherwise be renamed to CreateWindowA.
#undef CreateWindow
