// The system calls a save needs, one set per platform, so that replacing a file is written once
// (file_replace.h) over them. Each call returns the system's error, untranslated.
#pragma once

#include <cstdint>
#include <string_view>
#include <system_error>

#include "toolkit/file_path.h"

namespace toolkit {

// What stands at a path now.
enum class FileKind { none, file, folder, other };

// A file made by CreateExclusive, open for writing.
struct OpenFile {
  std::intptr_t handle = -1;  // a descriptor, or a HANDLE as an integer
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // The file a save to the path writes: the path itself, or for a symbolic link (or a chain of
  // them) the file it points to, whether or not that exists yet.
  virtual std::error_code ResolveLinks(const FilePath& path, FilePath& resolved) = 0;
  // What is at the path, without following a link; a file the process may not write, or that
  // is marked read-only, gives the refusal.
  virtual std::error_code Inspect(const FilePath& path, FileKind& kind) = 0;
  // Creates the file only if nothing, not even a link, stands at the path.
  virtual std::error_code CreateExclusive(const FilePath& path, OpenFile& file) = 0;
  // Gives the new file the existing one's permissions (and owner and group where the process
  // may), before anything is written into it.
  virtual std::error_code TakeAttributes(OpenFile file, const FilePath& from) = 0;
  // All the bytes, then down to the disk.
  virtual std::error_code WriteAndSync(OpenFile file, std::string_view bytes) = 0;
  virtual std::error_code Close(OpenFile file) = 0;
  // Puts the file at from in the place of to in one step, durably: a reader sees either the old
  // file or the new one, whole. replacing: whether a file stood at to when the save began.
  virtual std::error_code MoveOver(const FilePath& from, const FilePath& to, bool replacing) = 0;
  virtual std::error_code Remove(const FilePath& path) = 0;
  // Fresh bits for the temporary file's name; need not be secret, only unlikely to repeat.
  virtual std::uint64_t RandomBits() = 0;
};

// The calls of the platform the program was built for.
FileSystem& PlatformFileSystem();

}  // namespace toolkit
