// The window toolkit the program runs on: start-up, the start window, the message loop, the
// control operations the application calls, the text heap and the runtime error.
//
// One GUI thread. Bound routines run one at a time from inside RunMessageLoop and never nest; an
// event reported while a routine runs waits until it returns. Once a runtime error is raised no
// bound routine runs again and the process ends with exit code -1.
#pragma once

#include <cstdint>
#include <span>

#include "toolkit/window_description.h"

namespace toolkit {

class Backend;

using EndRoutine = void (*)();

// Prepares the runtime on the given backend: the text heap, the program's folder as the current
// directory, and the window table with its bindings. A table that cannot be read (no windows,
// a window without controls, a binding to a control that does not exist) raises the runtime
// error. Calling it again starts afresh.
void StartRuntime(Backend& backend, std::span<const WindowDescription* const> windows);
void SetEndRoutine(EndRoutine routine);
// Creates, centres and shows a window of the table, then gives the focus to its first control in
// the keyboard order.
void LoadStartWindow(int window);
// Dispatches until no loaded window is left. Returns at once when none is loaded.
void RunMessageLoop();
// Runs the end routine; the entry routine's caller does this once the loop has returned.
void RunEndRoutine();

// Control operations. A text handed out is a block from AllocateMemory owned by the caller, null
// for the empty text; a text handed in is copied, null counting as empty.
char* ReadControlText(ControlRef control);
std::int32_t IsControlChecked(ControlRef control);
void SetControlText(ControlRef control, const char* text);

void* AllocateMemory(std::uint32_t size);  // never null: failure is the runtime error
void ReleaseMemory(void* block);           // null is ignored

// Shows "运行时出错!" with the code and message as the error box, then ends the process with
// exit code -1 without the end routine. message is CP936.
[[noreturn]] void RaiseRuntimeError(std::int32_t code, const char* message);

// Placement of a window of the given outer size on a screen: centred, integer division toward 0.
Rect CentredOn(int screenWidth, int screenHeight, int width, int height);

}  // namespace toolkit
