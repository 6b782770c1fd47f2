// The system calls of a save on Linux.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "toolkit/file_system.h"

namespace toolkit {
namespace {

// The kernel's own limit on links followed in one path.
constexpr int kMostLinks = 40;
constexpr mode_t kPermissionBits = 07777;
constexpr mode_t kGroupBits = 070;
constexpr mode_t kWriteBits = 0222;

std::error_code LastError() {
  return {errno != 0 ? errno : EIO, std::generic_category()};
}

int Descriptor(OpenFile file) {
  return static_cast<int>(file.handle);
}

// The link's text, read whole whatever its length.
std::error_code ReadLink(const FilePath& link, std::string& text) {
  for (std::size_t room = 256;; room *= 2) {
    text.resize(room);
    const ssize_t length = readlink(link.c_str(), text.data(), room);
    if (length < 0) return LastError();
    if (static_cast<std::size_t>(length) < room) {
      text.resize(static_cast<std::size_t>(length));
      return {};
    }
  }
}

class PosixFileSystem final : public FileSystem {
 public:
  std::error_code ResolveLinks(const FilePath& path, FilePath& resolved) override {
    resolved = path;
    for (int followed = 0; followed <= kMostLinks; ++followed) {
      struct stat status {};
      if (lstat(resolved.c_str(), &status) != 0)
        return errno == ENOENT ? std::error_code() : LastError();
      if (!S_ISLNK(status.st_mode)) return {};
      std::string text;
      if (std::error_code error = ReadLink(resolved, text)) return error;
      // A relative link is read from the folder that holds it.
      resolved = text.starts_with('/') ? text : InFolder(FolderOf(resolved), text);
    }
    return std::make_error_code(std::errc::too_many_symbolic_link_levels);
  }

  std::error_code Inspect(const FilePath& path, FileKind& kind) override {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) {
      kind = FileKind::none;
      return errno == ENOENT ? std::error_code() : LastError();
    }
    if (S_ISDIR(status.st_mode)) {
      kind = FileKind::folder;
    } else if (!S_ISREG(status.st_mode)) {
      kind = FileKind::other;
    } else {
      kind = FileKind::file;
      if (access(path.c_str(), W_OK) != 0) return LastError();
      // Even the administrator, whom access lets through, keeps a file nobody may write.
      if ((status.st_mode & kWriteBits) == 0)
        return std::make_error_code(std::errc::permission_denied);
    }
    return {};
  }

  std::error_code CreateExclusive(const FilePath& path, OpenFile& file) override {
    // 0666 less the umask: the permissions a new file of the user's gets.
    const int descriptor =
        open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor < 0) return LastError();
    file.handle = descriptor;
    return {};
  }

  std::error_code TakeAttributes(OpenFile file, const FilePath& from) override {
    struct stat status {};
    if (stat(from.c_str(), &status) != 0) return LastError();
    mode_t mode = status.st_mode & kPermissionBits;
    // Only the administrator may give a file away; a group of the user's is allowed. Where the
    // group cannot be kept, the new file's group (the user's own) gets none of the old one's
    // rights, so that a file shared with one group is not opened to another.
    if (fchown(Descriptor(file), status.st_uid, status.st_gid) != 0 &&
        fchown(Descriptor(file), static_cast<uid_t>(-1), status.st_gid) != 0)
      mode &= static_cast<mode_t>(~kGroupBits);
    if (fchmod(Descriptor(file), mode) != 0) return LastError();
    return {};
  }

  std::error_code WriteAndSync(OpenFile file, std::string_view bytes) override {
    while (!bytes.empty()) {
      const ssize_t written = write(Descriptor(file), bytes.data(), bytes.size());
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0)
        return written < 0 ? LastError() : std::make_error_code(std::errc::io_error);
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    if (fsync(Descriptor(file)) != 0) return LastError();
    return {};
  }

  std::error_code Close(OpenFile file) override {
    // Linux frees the descriptor even when close reports an error, so it is never retried.
    if (close(Descriptor(file)) != 0 && errno != EINTR) return LastError();
    return {};
  }

  std::error_code MoveOver(const FilePath& from, const FilePath& to, bool) override {
    if (rename(from.c_str(), to.c_str()) != 0) return LastError();
    SyncFolder(FolderOf(to));
    return {};
  }

  std::error_code Remove(const FilePath& path) override {
    if (unlink(path.c_str()) != 0 && errno != ENOENT) return LastError();
    return {};
  }

  std::uint64_t RandomBits() override {
    std::uint64_t bits = 0;
    if (getentropy(&bits, sizeof bits) != 0) bits = static_cast<std::uint64_t>(getpid()) << 32;
    return bits ^ ++counter_;
  }

 private:
  // Makes the rename itself survive a power cut. The file is already in place by then: a failure
  // here cannot be undone, and telling the user it was not saved would be untrue.
  static void SyncFolder(const FilePath& folder) {
    const int descriptor =
        open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
  }

  std::atomic<std::uint64_t> counter_ = 0;
};

}  // namespace

FileSystem& PlatformFileSystem() {
  static PosixFileSystem files;
  return files;
}

}  // namespace toolkit
