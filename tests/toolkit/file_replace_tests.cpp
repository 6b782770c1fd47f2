// Replacing a file on the platform's real file system: what a save may and may not touch, what
// it keeps of the target, how it fails, and two saves at once. Symbolic links, permission bits
// and a full file system are Linux's; under Wine those cases skip.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#ifndef _WIN32
#include <sys/mount.h>
#include <unistd.h>
#endif

#include "tests/toolkit/test_window.h"
#include "toolkit/error_texts.h"
#include "toolkit/file_replace.h"
#include "toolkit/file_save.h"
#include "toolkit/file_system.h"

namespace toolkit_tests {
namespace {

namespace fs = std::filesystem;
using toolkit::FileKind;
using toolkit::FilePath;
using toolkit::FileSystem;
using toolkit::OpenFile;
using toolkit::PlatformFileSystem;
using toolkit::ReplaceFileContents;

toolkit::FilePath Native(const fs::path& path) {
  return path.native();
}

const std::string kCsv = "\xEF\xBB\xBF期数,本金\r\n1,100.00\r\n";

// "(none)" when the file cannot be opened.
std::string Read(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return "(none)";
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void Write(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The names in the folder, sorted.
std::vector<std::string> Entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A folder of the test's own, removed with everything in it.
class Folder {
 public:
  Folder() {
    static int count = 0;
    path_ = fs::temp_directory_path() /
            ("file_replace_" +
             std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()) + "_" +
             std::to_string(++count));
    fs::create_directories(path_);
  }
  ~Folder() {
    std::error_code ignored;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path_, ignored))
      fs::permissions(entry.path(), fs::perms::owner_all,
                      fs::perm_options::add | fs::perm_options::nofollow, ignored);
    fs::remove_all(path_, ignored);
  }
  const fs::path& operator*() const { return path_; }
  fs::path operator/(const fs::path& name) const { return path_ / name; }

 private:
  fs::path path_;
};

// The platform's calls, with one of them failing on purpose and the random names fixed, so that
// a test knows the temporary file's first name.
class FailingFileSystem final : public FileSystem {
 public:
  enum class Step { attributes, write, close, move, remove };

  std::vector<Step> failing;
  std::error_code failure = std::make_error_code(std::errc::no_space_on_device);
  std::uint64_t nextBits = 0x1234;

  std::error_code ResolveLinks(const FilePath& path, FilePath& resolved) override {
    return real_.ResolveLinks(path, resolved);
  }
  std::error_code Inspect(const FilePath& path, FileKind& kind) override {
    return real_.Inspect(path, kind);
  }
  std::error_code CreateExclusive(const FilePath& path, OpenFile& file) override {
    return real_.CreateExclusive(path, file);
  }
  std::error_code TakeAttributes(OpenFile file, const FilePath& from) override {
    return Fails(Step::attributes, [&] { return real_.TakeAttributes(file, from); });
  }
  std::error_code WriteAndSync(OpenFile file, std::string_view bytes) override {
    // A write that fails does so part of the way.
    if (!IsFailing(Step::write)) return real_.WriteAndSync(file, bytes);
    real_.WriteAndSync(file, bytes.substr(0, bytes.size() / 2));
    return failure;
  }
  std::error_code Close(OpenFile file) override {
    const std::error_code closed = real_.Close(file);
    return IsFailing(Step::close) ? failure : closed;
  }
  std::error_code MoveOver(const FilePath& from, const FilePath& to, bool replacing) override {
    return Fails(Step::move, [&] { return real_.MoveOver(from, to, replacing); });
  }
  std::error_code Remove(const FilePath& path) override {
    return Fails(Step::remove, [&] { return real_.Remove(path); });
  }
  std::uint64_t RandomBits() override { return nextBits++; }

 private:
  bool IsFailing(Step step) const {
    return std::find(failing.begin(), failing.end(), step) != failing.end();
  }
  std::error_code Fails(Step step, const std::function<std::error_code()>& call) {
    return IsFailing(step) ? failure : call();
  }

  FileSystem& real_ = PlatformFileSystem();
};

TEST(ReplaceFile, WritesANewFileAndReplacesAnOldOne) {
  const Folder folder;
  EXPECT_FALSE(ReplaceFileContents(PlatformFileSystem(), Native(folder / "new.csv"), kCsv).error);
  Write(folder / "old.csv", "old");
  EXPECT_FALSE(ReplaceFileContents(PlatformFileSystem(), Native(folder / "old.csv"), kCsv).error);
  EXPECT_EQ(Read(folder / "new.csv"), kCsv);
  EXPECT_EQ(Read(folder / "old.csv"), kCsv);
  EXPECT_EQ(Entries(*folder), (std::vector<std::string>{"new.csv", "old.csv"}));
}

// Files of the user's at every name a save might think its own: the one the program once used,
// and the temporary name the save tries first.
TEST(ReplaceFile, NeverTouchesAFileAtAnotherName) {
  const Folder folder;
  FailingFileSystem files;
  const std::string firstTemporary = toolkit::TemporaryName(files.nextBits);
  for (const std::string& name : {std::string("s.csv.part"), firstTemporary})
    Write(folder / name, "mine");
  ASSERT_FALSE(ReplaceFileContents(files, Native(folder / "s.csv"), kCsv).error);
  EXPECT_EQ(Read(folder / "s.csv"), kCsv);
  EXPECT_EQ(Read(folder / "s.csv.part"), "mine");
  EXPECT_EQ(Read(folder / firstTemporary), "mine");
  EXPECT_EQ(Entries(*folder).size(), 3u);
}

TEST(ReplaceFile, ALinkAtAnotherNameIsNotFollowed) {
  const Folder folder;
  FailingFileSystem files;
  Write(folder / "important.txt", "keep");
  const fs::path firstTemporary = folder / toolkit::TemporaryName(files.nextBits);
  std::error_code linked;
  fs::create_symlink("important.txt", folder / "s.csv.part", linked);
  if (linked) GTEST_SKIP() << "no symbolic links here: " << linked.message();
  fs::create_symlink("important.txt", firstTemporary);
  ASSERT_FALSE(ReplaceFileContents(files, Native(folder / "s.csv"), kCsv).error);
  EXPECT_EQ(Read(folder / "important.txt"), "keep");
  EXPECT_TRUE(fs::is_symlink(firstTemporary));
  EXPECT_EQ(Read(folder / "s.csv"), kCsv);
}

// The link stays a link, and the file it points to (through a relative link in another folder)
// is the one replaced, in its own folder.
TEST(ReplaceFile, ALinkedTargetStaysALink) {
  const Folder folder;
  fs::create_directory(folder / "real");
  Write(folder / "real" / "data.csv", "old");
  std::error_code linked;
  fs::create_symlink(fs::path("real") / "data.csv", folder / "link.csv", linked);
  if (linked) GTEST_SKIP() << "no symbolic links here: " << linked.message();
  ASSERT_FALSE(ReplaceFileContents(PlatformFileSystem(), Native(folder / "link.csv"), kCsv).error);
  EXPECT_TRUE(fs::is_symlink(folder / "link.csv"));
  EXPECT_EQ(Read(folder / "real" / "data.csv"), kCsv);
  EXPECT_EQ(Entries(*folder), (std::vector<std::string>{"link.csv", "real"}));
  EXPECT_EQ(Entries(folder / "real"), std::vector<std::string>{"data.csv"});
}

#ifndef _WIN32
TEST(ReplaceFile, KeepsThePermissionBits) {
  for (const fs::perms mode : {fs::perms(0600), fs::perms(0640), fs::perms(0664)}) {
    const Folder folder;
    Write(folder / "a.csv", "old");
    fs::permissions(folder / "a.csv", mode);
    ASSERT_FALSE(ReplaceFileContents(PlatformFileSystem(), Native(folder / "a.csv"), kCsv).error);
    EXPECT_EQ(fs::status(folder / "a.csv").permissions(), mode);
  }
}
#endif

// Refused before anything is made: the target is as it was and nothing is left beside it.
TEST(ReplaceFile, RefusesATargetThatMayNotBeWritten) {
  const Folder folder;
  Write(folder / "read-only.csv", "old");
  fs::permissions(folder / "read-only.csv", fs::perms::owner_read | fs::perms::group_read);
  fs::create_directory(folder / "folder.csv");
  for (const char* name : {"read-only.csv", "folder.csv"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(ReplaceFileContents(PlatformFileSystem(), Native(folder / name), kCsv).error);
  }
  EXPECT_EQ(Read(folder / "read-only.csv"), "old");
  EXPECT_TRUE(fs::is_empty(folder / "folder.csv"));
  EXPECT_EQ(Entries(*folder), (std::vector<std::string>{"folder.csv", "read-only.csv"}));
}

TEST(ReplaceFile, SavesANameAsLongAsTheSystemAllows) {
  const Folder folder;
  const std::string name = std::string(251, 'n') + ".csv";
  ASSERT_FALSE(ReplaceFileContents(PlatformFileSystem(), Native(folder / name), kCsv).error);
  EXPECT_EQ(Read(folder / name), kCsv);
  EXPECT_EQ(Entries(*folder), std::vector<std::string>{name});
}

// A failure at each step after the temporary file is made: the old file whole, nothing left.
TEST(ReplaceFile, AFailureAtAnyStepLeavesTheOldFileAndNothingElse) {
  using Step = FailingFileSystem::Step;
  for (const Step step : {Step::attributes, Step::write, Step::close, Step::move}) {
    SCOPED_TRACE(static_cast<int>(step));
    const Folder folder;
    Write(folder / "a.csv", "old");
    FailingFileSystem files;
    files.failing = {step};
    const toolkit::Replacement replaced =
        ReplaceFileContents(files, Native(folder / "a.csv"), kCsv);
    EXPECT_EQ(replaced.error, std::errc::no_space_on_device);
    EXPECT_TRUE(replaced.leftBehind.empty());
    EXPECT_EQ(Read(folder / "a.csv"), "old");
    EXPECT_EQ(Entries(*folder), std::vector<std::string>{"a.csv"});
  }
}

// When even the removal fails, the failure names the file left behind.
TEST(ReplaceFile, ATemporaryFileThatCannotBeRemovedIsNamed) {
  using Step = FailingFileSystem::Step;
  const Folder folder;
  FailingFileSystem files;
  files.failing = {Step::move, Step::remove};
  const toolkit::Replacement replaced = ReplaceFileContents(files, Native(folder / "a.csv"), kCsv);
  EXPECT_EQ(replaced.error, std::errc::no_space_on_device);
  EXPECT_EQ(replaced.leftBehind, toolkit::TemporaryName(0x1234));
  EXPECT_TRUE(fs::exists(folder / replaced.leftBehind));
}

#ifndef _WIN32
// The file system itself full: a tmpfs of 64 KiB, mounted where the test may (as root).
TEST(ReplaceFile, AFullFileSystemLeavesTheOldFileAndNothingElse) {
  const Folder folder;
  if (mount("tmpfs", (*folder).c_str(), "tmpfs", 0, "size=64k") != 0)
    GTEST_SKIP() << "cannot mount a tmpfs here (needs root)";
  Write(folder / "a.csv", "old");
  Write(folder / "filler", std::string(60 * 1024, 'x'));
  const toolkit::Replacement replaced = ReplaceFileContents(
      PlatformFileSystem(), Native(folder / "a.csv"), std::string(32 * 1024, 'y'));
  const std::string old = Read(folder / "a.csv");
  const std::vector<std::string> entries = Entries(*folder);
  umount((*folder).c_str());
  EXPECT_EQ(replaced.error, std::errc::no_space_on_device);
  EXPECT_EQ(old, "old");
  EXPECT_EQ(entries, (std::vector<std::string>{"a.csv", "filler"}));
}
#endif

// Two saves over one target for two seconds while a reader reads it: every read finds one of
// the two files whole, and so does the last. On Windows a file being replaced is locked for a
// moment (a reader's open is refused), and a file a reader holds open cannot be replaced (that
// save fails, and says so); neither damages it.
TEST(ReplaceFile, TwoSavesAtOnceEachLeaveOneWholeFile) {
  const Folder folder;
  const fs::path target = folder / "a.csv";
  const std::string first = kCsv + std::string(20000, '1');
  const std::string second = kCsv + std::string(30000, '2');
  ASSERT_FALSE(ReplaceFileContents(PlatformFileSystem(), Native(target), first).error);
  std::atomic<bool> stop = false;
  std::atomic<int> saved = 0;
  std::atomic<int> failed = 0;
  auto saving = [&](const std::string& bytes) {
    while (!stop)
      (ReplaceFileContents(PlatformFileSystem(), Native(target), bytes).error ? failed : saved)++;
  };
  std::thread one(saving, first);
  std::thread two(saving, second);
  int reads = 0;
  int damaged = 0;
  int refused = 0;
  for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
       std::chrono::steady_clock::now() < end;) {
    const std::string seen = Read(target);
    ++reads;
    if (seen == "(none)") {
      ++refused;
    } else if (seen != first && seen != second) {
      ++damaged;
    }
  }
  stop = true;
  one.join();
  two.join();
  std::cout << reads << " reads, " << refused << " refused; " << saved << " saves, " << failed
            << " failed\n";
  EXPECT_EQ(damaged, 0) << "of " << reads << " reads";
  const std::string last = Read(target);
  EXPECT_TRUE(last == first || last == second);
  EXPECT_EQ(Entries(*folder), std::vector<std::string>{"a.csv"});
  EXPECT_GT(saved, 0);
#ifndef _WIN32
  EXPECT_EQ(refused, 0);
  EXPECT_EQ(failed, 0);
#endif
}

// The dialog opens in the documents folder, then in the folder of the run's last save; a failed
// save changes nothing of that, and its box gives the reason.
class SaveFileAs : public ToolkitTest {};

TEST_F(SaveFileAs, ProposesTheDocumentsFolderThenTheLastOneSavedInto) {
  const Folder documents;
  const Folder elsewhere;
  backend.documentsFolder = *documents;
  backend.savePath = elsewhere / "a.csv";
  toolkit::SaveFileAs(0, "b.csv", kCsv);
  backend.savePath = elsewhere / "missing" / "a.csv";
  toolkit::SaveFileAs(0, "b.csv", kCsv);
  backend.savePath.reset();
  toolkit::SaveFileAs(0, "b.csv", kCsv);
  EXPECT_EQ(backend.proposedFolders, (std::vector<fs::path>{*documents, *elsewhere, *elsewhere}));
  EXPECT_EQ(backend.proposedNames, (std::vector<std::string>(3, "b.csv")));
  EXPECT_EQ(Read(elsewhere / "a.csv"), kCsv);
  EXPECT_EQ(backend.messageBoxes.size(), 1u);
}

TEST_F(SaveFileAs, AFailureShowsTheReasonAndAnyFileLeftBehind) {
  using Step = FailingFileSystem::Step;
  const Folder folder;
  FailingFileSystem files;
  backend.files = &files;
  backend.savePath = folder / "a.csv";
  const std::string reason = backend.ErrorReason(files.failure);
  files.failing = {Step::write};
  toolkit::SaveFileAs(0, "a.csv", kCsv);
  files.failing = {Step::write, Step::remove};
  files.nextBits = 0;
  toolkit::SaveFileAs(0, "a.csv", kCsv);
  EXPECT_EQ(backend.messageBoxes,
            (std::vector<std::string>{toolkit::error_texts::kSaveFailed + reason,
                                      toolkit::error_texts::kSaveFailed + reason + "\r\n" +
                                          toolkit::error_texts::kTemporaryLeft +
                                          toolkit::TemporaryName(0)}));
}

}  // namespace
}  // namespace toolkit_tests
