// The save dialog and where it opens, in UTF-16 so that a folder named in any script is shown
// and chosen on every code page.
#include <string>

#include "toolkit/win32/native_window.h"
#include "toolkit/win32/wide_text.h"
#include "toolkit/win32/win32_backend.h"
#include "toolkit/win32/windows_api.h"

#include <commdlg.h>
#include <shlobj.h>

namespace toolkit::win32 {
namespace {

// The dialog's buffer: room for a path in the extended form's full length.
constexpr DWORD kPathRoom = 32768;

FilePath KnownFolder(REFKNOWNFOLDERID id) {
  PWSTR folder = nullptr;
  FilePath path;
  if (SUCCEEDED(SHGetKnownFolderPath(id, 0, nullptr, &folder))) path = folder;
  CoTaskMemFree(folder);
  return path;
}

}  // namespace

std::optional<FilePath> Win32Backend::AskSavePath(int window, const FilePath& folder,
                                                  std::string_view proposedName) {
  std::wstring file = ToWide(proposedName);
  file.resize(kPathRoom, L'\0');
  const NativeWindow* owner = Held(window);
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner == nullptr ? nullptr : owner->Handle();
  dialog.lpstrFilter = L"CSV (*.csv)\0*.csv\0";
  dialog.lpstrFile = file.data();
  dialog.nMaxFile = kPathRoom;
  dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
  dialog.lpstrDefExt = L"csv";
  // The current directory stays where it is whatever folder the user picks.
  dialog.Flags =
      OFN_EXPLORER | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  if (!GetSaveFileNameW(&dialog)) return std::nullopt;
  return FilePath(file.c_str());
}

FilePath Win32Backend::DocumentsFolder() {
  FilePath folder = KnownFolder(FOLDERID_Documents);
  return folder.empty() ? KnownFolder(FOLDERID_Profile) : folder;
}

FileSystem& Win32Backend::Files() {
  return PlatformFileSystem();
}

}  // namespace toolkit::win32
