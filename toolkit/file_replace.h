// Replacing a file's contents so that no failure, and no other save at the same time, ever
// leaves a damaged file or touches another one: the bytes go into a temporary file with a fresh
// name, made exclusively in the target's folder, written and synced, with the target's
// permissions; only then does it take the target's place in one step. A symbolic link stays a
// link: the file it points to is the one replaced.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

#include "toolkit/file_path.h"
#include "toolkit/file_system.h"

namespace toolkit {

struct Replacement {
  std::error_code error;  // none: the target holds the bytes
  // After a failure, the name of a temporary file in the target's folder that could not be
  // removed (empty when none is left).
  std::string leftBehind;
};

// Writes the bytes to the target. On failure the target and every other file are as they were.
// A target that is a folder, or that may not be written (a read-only file), is refused before
// anything is made.
Replacement ReplaceFileContents(FileSystem& files, const FilePath& target, std::string_view bytes);

// The temporary file's name for the random bits: short whatever the target's name is, so that a
// target whose name is as long as the system allows can still be saved, and hidden on Linux.
std::string TemporaryName(std::uint64_t randomBits);

}  // namespace toolkit
