// A path as the platform's file calls take it: UTF-16 on Windows, the file system's bytes on
// Linux; never CP936, so that a folder named in any script works on every code page. Plain
// strings rather than std::filesystem, whose locale machinery would more than double the size
// of the Windows program.
#pragma once

#include <string>
#include <string_view>

namespace toolkit {

#ifdef _WIN32
using PathChar = wchar_t;
#else
using PathChar = char;
#endif
using FilePath = std::basic_string<PathChar>;

// The folder holding the file: "/a/b.csv" -> "/a", "/b.csv" -> "/", "C:\\b.csv" -> "C:\\"; empty
// for a bare name.
FilePath FolderOf(const FilePath& path);

// The name (ASCII) in the folder; the bare name when the folder is empty.
FilePath InFolder(const FilePath& folder, std::string_view name);

}  // namespace toolkit
