#include "toolkit/file_replace.h"

#include <cerrno>
#include <cstdio>

namespace toolkit {
namespace {

// The error the C runtime left for the call that failed.
std::error_code LastError() {
  return {errno != 0 ? errno : EIO, std::generic_category()};
}

// created: whether a file now stands at the path that is ours to remove.
std::error_code WriteNewFile(const std::string& path, std::string_view bytes, bool& created) {
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return LastError();
  created = true;
  const bool written =
      std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
  const std::error_code error = written ? std::error_code() : LastError();
  if (std::fclose(file) != 0 && !error) return LastError();
  return error;
}

}  // namespace

std::string PartFilePath(const std::string& target) {
  return target + ".part";
}

std::error_code ReplaceFileContents(Backend& backend, const std::string& target,
                                    std::string_view bytes) {
  const std::string part = PartFilePath(target);
  bool created = false;
  std::error_code error = WriteNewFile(part, bytes, created);
  if (!error) error = backend.MoveFileOver(part, target);
  if (error && created) std::remove(part.c_str());
  return error;
}

}  // namespace toolkit
