#include "toolkit/win32/program_folder.h"

namespace toolkit::win32 {
namespace {

bool IsLeadByte(unsigned char byte) {
  return byte >= 0x81 && byte <= 0xFE;
}

bool IsSeparator(char byte) {
  return byte == '\\' || byte == '/';
}

}  // namespace

std::string FolderOfFile(std::string_view path) {
  std::size_t lastSeparator = std::string_view::npos;
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (IsLeadByte(static_cast<unsigned char>(path[i]))) {
      ++i;  // the trail byte
    } else if (IsSeparator(path[i])) {
      lastSeparator = i;
    }
  }
  if (lastSeparator == std::string_view::npos) return {};
  const bool driveRoot = lastSeparator == 2 && path[1] == ':';
  const bool rootOnly = lastSeparator == 0;
  return std::string(path.substr(0, driveRoot || rootOnly ? lastSeparator + 1 : lastSeparator));
}

}  // namespace toolkit::win32
