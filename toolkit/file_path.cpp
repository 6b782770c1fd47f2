/*
 * Splits a path at its last separator and joins a name to a folder, working on the characters
 * alone without asking the file system. The two fit together: a root keeps its separator in
 * FolderOf, and InFolder adds one only where it is missing.
 */
#include "toolkit/file_path.h"

namespace toolkit {
namespace {

#ifdef _WIN32
constexpr PathChar kSeparator = L'\\';
constexpr PathChar kSeparators[] = L"\\/";
constexpr bool kDrives = true;
#else
constexpr PathChar kSeparator = '/';
constexpr PathChar kSeparators[] = "/";
constexpr bool kDrives = false;
#endif

bool IsSeparator(PathChar c) {
  for (const PathChar* s = kSeparators; *s != 0; ++s)
    if (*s == c) return true;
  return false;
}

}  // namespace

FilePath FolderOf(const FilePath& path) {
  const std::size_t last = path.find_last_of(kSeparators);
  if (last == FilePath::npos) return {};
  // "C:\\b.csv" has its separator at 2; cutting it off would leave "C:", which on Windows means
  // the drive's current folder, not its root.
  const bool root = last == 0 || (kDrives && last == 2 && path[1] == ':');
  return path.substr(0, root ? last + 1 : last);
}

FilePath InFolder(const FilePath& folder, std::string_view name) {
  FilePath path = folder;
  if (!path.empty() && !IsSeparator(path.back())) path += kSeparator;
  for (const char c : name) path += static_cast<PathChar>(c);
  return path;
}

}  // namespace toolkit
