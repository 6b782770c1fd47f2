// The toolkit's life cycle as the program drives it: start-up, the start window, the message
// loop and the end routine.
//
// One GUI thread. Bound routines run one at a time from inside RunMessageLoop and never nest; an
// event reported while a routine runs waits until it returns. Once a runtime error is raised no
// bound routine runs again and the process ends with exit code -1.
#pragma once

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
// Opens another window of the table from a loaded one: creates it beside that window, inside the
// available area and no larger than it (BesideOwner), raises its created event, shows it and gives
// the focus to its first control in the keyboard order. A window already open is only raised. false
// when the window cannot be created; nothing else happens then.
bool OpenWindow(int window, int over);
// Closes a loaded window as its close button does (close request, then being destroyed); the
// window it was opened over gets the activation back. Closing the start window closes every
// window and ends the loop. Nothing happens for a window that is not loaded.
void CloseWindow(int window);
bool IsWindowOpen(int window);
// Dispatches until no loaded window is left. Returns at once when none is loaded.
void RunMessageLoop();
// Runs the end routine; the entry routine's caller does this once the loop has returned.
void RunEndRoutine();

}  // namespace toolkit
