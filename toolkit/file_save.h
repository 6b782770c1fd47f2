// Saving a file the user names: the dialog is the platform's, the writing the toolkit's.
#pragma once

#include <string_view>

namespace toolkit {

// Asks for a path with the platform's save dialog, owned by the window and proposing the CP936
// name, and writes the bytes there: into a new file in the same folder first, which then takes
// the target's place, so that a failure never leaves a half-written or truncated file. A failure
// shows a message box with the system's reason over the window and leaves any existing file as
// it was. Nothing happens when the user cancels.
void SaveFileAs(int window, const char* proposedName, std::string_view bytes);

}  // namespace toolkit
