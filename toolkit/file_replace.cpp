/*
 * Saves by way of a temporary file: the target is resolved and checked, a new file is made beside
 * it, filled and closed, and then moved over it. Each step reports an error code, and the first
 * failure is the one handed back. Once the temporary file exists, a failure leads to its removal,
 * and its name is returned only if that fails too.
 */
#include "toolkit/file_replace.h"

#include <cstdint>
#include <string>

namespace toolkit {
namespace {

// Another file with the same random name is all but impossible; a few tries get past it.
constexpr int kNameAttempts = 16;

std::error_code RefusalFor(FileKind kind) {
  if (kind == FileKind::folder) return std::make_error_code(std::errc::is_a_directory);
  if (kind == FileKind::other) return std::make_error_code(std::errc::operation_not_supported);
  return {};
}

std::error_code CreateTemporary(FileSystem& files, const FilePath& folder, OpenFile& file,
                                std::string& name) {
  std::error_code error;
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    name = TemporaryName(files.RandomBits());
    error = files.CreateExclusive(InFolder(folder, name), file);
    // Only a name already taken is worth another try; success and every other error end the loop
    // at once.
    if (error != std::errc::file_exists) return error;
  }
  return error;
}

// Everything from the first write to the file taking the target's place.
std::error_code FillAndMove(FileSystem& files, OpenFile file, const FilePath& temporary,
                            const FilePath& target, FileKind kind, std::string_view bytes) {
  std::error_code error;
  if (kind == FileKind::file) error = files.TakeAttributes(file, target);
  if (!error) error = files.WriteAndSync(file, bytes);
  // Closed even after a failed step, so that the handle is not leaked; the close's own error
  // counts only if nothing failed earlier.
  const std::error_code closed = files.Close(file);
  if (!error) error = closed;
  if (!error) error = files.MoveOver(temporary, target, kind == FileKind::file);
  return error;
}

}  // namespace

std::string TemporaryName(std::uint64_t randomBits) {
  constexpr char kDigits[] = "abcdefghijklmnopqrstuvwxyz234567";
  std::string name = ".";
  // Each character uses five bits, so ten use the low 50. For 33 the first is 33 & 31 = 1, "b",
  // the second 33 >> 5 = 1, "b" again, and the rest are "a": ".bbaaaaaaaa.tmp".
  for (int i = 0; i < 10; ++i, randomBits >>= 5) name += kDigits[randomBits & 31];
  name += ".tmp";
  return name;
}

Replacement ReplaceFileContents(FileSystem& files, const FilePath& target, std::string_view bytes) {
  FilePath file;
  if (std::error_code error = files.ResolveLinks(target, file)) return {error, {}};
  FileKind kind = FileKind::none;
  if (std::error_code error = files.Inspect(file, kind)) return {error, {}};
  if (std::error_code error = RefusalFor(kind)) return {error, {}};
  // Taken from the resolved file, not from the link, whose folder may be on another file system,
  // where a move in one step is impossible.
  const FilePath folder = FolderOf(file);
  OpenFile open;
  std::string name;
  if (std::error_code error = CreateTemporary(files, folder, open, name)) return {error, {}};
  const FilePath temporary = InFolder(folder, name);
  const std::error_code error = FillAndMove(files, open, temporary, file, kind, bytes);
  if (!error) return {};
  if (files.Remove(temporary)) return {error, name};
  return {error, {}};
}

}  // namespace toolkit
