/*
 * Cuts the path at its last slash or backslash, keeping that separator for a root, so L"\\a.exe"
 * gives L"\\" and not the empty text.
 */
#include "toolkit/win32/program_folder.h"

namespace toolkit::win32 {

std::wstring FolderOfFile(std::wstring_view path) {
  const std::size_t lastSeparator = path.find_last_of(L"\\/");
  if (lastSeparator == std::wstring_view::npos) return {};
  const bool driveRoot = lastSeparator == 2 && path[1] == L':';
  const bool rootOnly = lastSeparator == 0;
  return std::wstring(path.substr(0, driveRoot || rootOnly ? lastSeparator + 1 : lastSeparator));
}

}  // namespace toolkit::win32
