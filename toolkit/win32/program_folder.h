// The folder part of the program file's path, as GetModuleFileNameA gives it in the ANSI code
// page 936: a backslash that is the second byte of a double-byte character does not end a
// folder name.
#pragma once

#include <string>
#include <string_view>

namespace toolkit::win32 {

// "C:\\a\\b.exe" -> "C:\\a"; a file in a drive's root keeps the root's backslash ("C:\\"); a bare
// file name gives the empty text.
std::string FolderOfFile(std::string_view path);

}  // namespace toolkit::win32
