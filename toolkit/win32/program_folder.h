// The folder part of the program file's path, as GetModuleFileNameW gives it: in UTF-16, so that
// a folder named in any script is found whatever the system's code page.
#pragma once

#include <string>
#include <string_view>

namespace toolkit::win32 {

// L"C:\\a\\b.exe" -> L"C:\\a"; a file in a drive's root keeps the root's backslash (L"C:\\"); a
// bare file name gives the empty text.
std::wstring FolderOfFile(std::wstring_view path);

}  // namespace toolkit::win32
