// Saving a file the user names: the dialog is the platform's, the writing the toolkit's.
#pragma once

#include <string_view>

namespace toolkit {

// Asks for a path with the platform's save dialog, owned by the window, proposing the CP936 name
// in the folder of this run's last save (the user's documents folder before the first), and
// writes the bytes there as ReplaceFileContents does: a failure leaves every file as it was
// and shows a message box with the system's reason over the window. Nothing happens when the
// user cancels.
void SaveFileAs(int window, const char* proposedName, std::string_view bytes);

}  // namespace toolkit
