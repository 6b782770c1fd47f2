// The Windows headers as every file of this backend includes them: the ANSI interfaces only, and
// without the macros that collide with the toolkit's own names.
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
