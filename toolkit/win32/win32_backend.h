// The toolkit's backend over the Win32 ANSI interfaces (the ...A functions). Texts go to and come
// from Windows as the CP936 bytes they are; the program expects the ANSI code page 936.
//
// What it implements:
//   [x] a window class of our own: fixed single frame, title bar, window menu, close button, no
//       minimise or maximise button, button-face background, the DEFAULT_ICON resource at 32 x 32
//       (large) and 16 x 16 (small); a resizable window has the sizing frame and the minimise
//       and maximise buttons, never goes below its minimum size (WM_GETMINMAXINFO) and moves its
//       anchored controls on WM_SIZE
//   [x] several top-level windows at once, none owned by another, each numbered as the toolkit
//       numbers it
//   [x] outer rectangle exactly as asked, moved and sized again when the system gives another
//   [x] EDIT (client edge, one line, auto horizontal scroll, kEditBoxMaxLength bytes at most:
//       an ANSI edit box counts its limit in bytes), BUTTON auto radio
//       boxes with multi-line captions (each its own stop), STATIC labels (client edge and word
//       wrap, or one line vertically centred; never a mnemonic prefix), text views as read-only
//       multi-line EDIT controls scrolled both ways with tab stops (EM_SETTABSTOPS), push buttons
//   [x] the context menu (WM_CONTEXTMENU on the window's background or a label, TrackPopupMenu)
//   [x] the fonts the description asks for (CreateFontA), the default GUI font elsewhere
//   [x] colours through WM_CTLCOLORSTATIC / WM_CTLCOLOREDIT: button face, white edit boxes,
//       black text
//   [x] every control subclassed: WM_CHAR (DBCS pairs and WM_IME_CHAR joined into one
//       character) -> ReportCharacter, WM_KEYDOWN Tab/Esc/Enter/F1/arrows -> ReportKey,
//       WM_KILLFOCUS -> ReportFocusLost; EN_CHANGE -> ReportContentChanged, BN_CLICKED ->
//       ReportClicked, WM_CLOSE -> ReportCloseRequest, WM_ACTIVATE -> ReportActivated/Deactivated,
//       Ctrl+D -> ReportKey as every shortcut
//   [x] the clipboard as CF_UNICODETEXT (CP936 -> UTF-16), the save dialog (GetSaveFileNameW,
//   UTF-16 paths),
//       the system's reason for a failed file operation (FormatMessageA)
//   [x] no dialog manager (no IsDialogMessage): the keyboard order, arrows and Esc are the
//       toolkit's
//   [x] the process heap for text blocks, the program's folder as the current directory, the
//       error box (MessageBoxA, no owner, stop icon, OK)
//   [x] DPI-aware per monitor: positions, sizes, fonts and icons scaled by DPI / 96 at creation
//       and again when Windows moves the window to a screen of another DPI; the screen's size
//       in device-independent pixels (dpi_scaling.h)
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/backend.h"
#include "toolkit/win32/windows_api.h"

namespace toolkit::win32 {

class NativeWindow;

class Win32Backend final : public Backend {
 public:
  Win32Backend();
  ~Win32Backend() override;

  BlockHeap Heap() override;
  void EnterProgramFolder() override;
  ScreenSize PrimaryScreenSize() override;

  bool CreateWindow(int window, const WindowDescription& description, int left, int top) override;
  void ShowWindow(int window) override;
  void DestroyWindow(int window) override;
  Rect WindowRect(int window) override;
  void RaiseWindow(int window) override;

  std::string ControlText(int window, int control) override;
  void SetControlText(int window, int control, std::string_view text) override;
  bool IsChecked(int window, int control) override;
  void SetChecked(int window, int control, bool checked) override;
  void SetEnabled(int window, int control, bool enabled) override;
  int FocusedControl(int window) override;
  void FocusControl(int window, int control) override;
  int SelectionStart(int window, int control) override;
  void SetCaret(int window, int control, int position) override;

  void ShowErrorBox(std::string_view message) override;
  void ShowMessageBox(int window, std::string_view message) override;
  void CopyToClipboard(std::string_view text) override;
  std::optional<FilePath> AskSavePath(int window, const FilePath& folder,
                                      std::string_view proposedName) override;
  FilePath DocumentsFolder() override;
  FileSystem& Files() override;
  std::string ErrorReason(std::error_code error) override;
  void RunLoop() override;
  void QuitLoop() override;

  // The native handles (HWND) for tests and tools; null when there is no such window.
  void* WindowHandle(int window = 0) const;
  void* ControlHandle(int control) const;  // of window 0
  void* ControlHandle(int window, int control) const;

 private:
  // By the toolkit's numbers. Each is kept after its native window is destroyed until the next
  // CreateWindow of that number, since the close may be requested from inside one of its own
  // window procedures.
  std::vector<std::unique_ptr<NativeWindow>> windows_;

  // The window of that number while Windows holds it, else null.
  NativeWindow* Held(int window) const;
  // A control of a held window, else null.
  HWND Control(int window, int control) const;
  // A window of ours for the clipboard to belong to; null when none is held.
  HWND AnyWindow() const;
};

}  // namespace toolkit::win32
