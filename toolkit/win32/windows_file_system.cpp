// The system calls of a save on Windows, with UTF-16 paths throughout, so that a folder named in
// any script works on every code page; paths longer than MAX_PATH take the extended form.
#include <atomic>
#include <string>

#include "toolkit/file_system.h"
#include "toolkit/win32/windows_api.h"

#include <aclapi.h>

namespace toolkit {
namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// WriteFile takes a DWORD count; a gigabyte at a time stays well inside it.
constexpr std::size_t kMostPerWrite = std::size_t{1} << 30;
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN |
                                  FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

std::error_code LastError() {
  return {static_cast<int>(GetLastError()), std::system_category()};
}

HANDLE Handle(OpenFile file) {
  return reinterpret_cast<HANDLE>(file.handle);
}

// The full path, in the extended form ("\\?\C:\...") that lifts MAX_PATH; a network path or one
// already extended is left as it is.
std::wstring Extended(const FilePath& path) {
  const std::wstring& given = path;
  const DWORD needed = GetFullPathNameW(given.c_str(), 0, nullptr, nullptr);
  if (needed == 0) return given;
  std::wstring full(needed, L'\0');
  const DWORD length = GetFullPathNameW(given.c_str(), needed, full.data(), nullptr);
  if (length == 0 || length >= needed) return given;
  full.resize(length);
  if (full.starts_with(L"\\\\")) return full;
  return L"\\\\?\\" + full;
}

bool IsAbsent(DWORD error) {
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

class WindowsFileSystem final : public FileSystem {
 public:
  std::error_code ResolveLinks(const FilePath& path, FilePath& resolved) override {
    resolved = path;
    const DWORD attributes = GetFileAttributesW(Extended(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0)
      return {};
    // Opening follows the link; the system then names the file it reached.
    HANDLE file = CreateFileW(Extended(path).c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                              FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
      return IsAbsent(GetLastError()) ? std::error_code() : LastError();
    std::wstring name(MAX_PATH, L'\0');
    DWORD length = GetFinalPathNameByHandleW(file, name.data(), static_cast<DWORD>(name.size()), 0);
    if (length >= name.size()) {
      name.resize(length + 1);
      length = GetFinalPathNameByHandleW(file, name.data(), static_cast<DWORD>(name.size()), 0);
    }
    const std::error_code error = length == 0 ? LastError() : std::error_code();
    CloseHandle(file);
    if (error) return error;
    name.resize(length);
    resolved = name;
    return {};
  }

  std::error_code Inspect(const FilePath& path, FileKind& kind) override {
    const std::wstring name = Extended(path);
    const DWORD attributes = GetFileAttributesW(name.c_str());
    kind = FileKind::none;
    if (attributes == INVALID_FILE_ATTRIBUTES)
      return IsAbsent(GetLastError()) ? std::error_code() : LastError();
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
      kind = FileKind::folder;
      return {};
    }
    kind = FileKind::file;
    if ((attributes & FILE_ATTRIBUTE_READONLY) != 0)
      return {ERROR_ACCESS_DENIED, std::system_category()};
    // Opening it for writing, and closing it untouched, asks the file's permissions and any
    // program holding it locked before a byte is written.
    HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return LastError();
    CloseHandle(file);
    return {};
  }

  std::error_code CreateExclusive(const FilePath& path, OpenFile& file) override {
    HANDLE created = CreateFileW(Extended(path).c_str(), GENERIC_WRITE | WRITE_DAC, 0, nullptr,
                                 CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (created == INVALID_HANDLE_VALUE) {
      const DWORD error = GetLastError();
      if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS)
        return std::make_error_code(std::errc::file_exists);
      return {static_cast<int>(error), std::system_category()};
    }
    file.handle = reinterpret_cast<std::intptr_t>(created);
    return {};
  }

  // What ReplaceFileW would carry over: the attributes a user sets and the access list. Where
  // the list cannot be copied the new file has the folder's, as any file saved there has.
  std::error_code TakeAttributes(OpenFile file, const FilePath& from) override {
    const std::wstring name = Extended(from);
    FILE_BASIC_INFO basic{};
    basic.FileAttributes = GetFileAttributesW(name.c_str()) & kKeptAttributes;
    if (basic.FileAttributes == 0) basic.FileAttributes = FILE_ATTRIBUTE_NORMAL;
    if (!SetFileInformationByHandle(Handle(file), FileBasicInfo, &basic, sizeof basic))
      return LastError();
    PACL list = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetNamedSecurityInfoW(name.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                              nullptr, &list, nullptr, &descriptor) == ERROR_SUCCESS) {
      SetSecurityInfo(Handle(file), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                      list, nullptr);
      LocalFree(descriptor);
    }
    return {};
  }

  std::error_code WriteAndSync(OpenFile file, std::string_view bytes) override {
    while (!bytes.empty()) {
      const auto count =
          static_cast<DWORD>(bytes.size() < kMostPerWrite ? bytes.size() : kMostPerWrite);
      DWORD written = 0;
      if (!WriteFile(Handle(file), bytes.data(), count, &written, nullptr)) return LastError();
      if (written == 0) return {ERROR_WRITE_FAULT, std::system_category()};
      bytes.remove_prefix(written);
    }
    if (!FlushFileBuffers(Handle(file))) return LastError();
    return {};
  }

  std::error_code Close(OpenFile file) override {
    if (!CloseHandle(Handle(file))) return LastError();
    return {};
  }

  // A rename that replaces, not ReplaceFileW: Wine's ReplaceFileW moves the old file aside
  // first, so that a reader finds no file for a moment and two saves at once leave files of
  // their own ("rf….tmp") in the user's folder.
  std::error_code MoveOver(const FilePath& from, const FilePath& to, bool) override {
    if (MoveFileExW(Extended(from).c_str(), Extended(to).c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
      return {};
    return LastError();
  }

  std::error_code Remove(const FilePath& path) override {
    if (DeleteFileW(Extended(path).c_str()) || IsAbsent(GetLastError())) return {};
    return LastError();
  }

  std::uint64_t RandomBits() override {
    LARGE_INTEGER counter{};
    QueryPerformanceCounter(&counter);
    const auto bits = static_cast<std::uint64_t>(counter.QuadPart) * 0x9E3779B97F4A7C15u;
    return bits ^ (static_cast<std::uint64_t>(GetCurrentProcessId()) << 40) ^ ++counter_;
  }

 private:
  std::atomic<std::uint64_t> counter_ = 0;
};

}  // namespace

FileSystem& PlatformFileSystem() {
  static WindowsFileSystem files;
  return files;
}

}  // namespace toolkit
