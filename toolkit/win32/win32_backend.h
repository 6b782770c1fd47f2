// The toolkit's backend over the Win32 wide-character interfaces (the ...W functions). Texts cross
// into Windows as UTF-16 and back as CP936 in one place (wide_text.h), so the program shows its
// Chinese on every system code page (1252, 950, 65001 as well as 936).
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
//   [x] EDIT (client edge, one line, auto horizontal scroll, kEditBoxMaxLength characters at
//       most), BUTTON auto radio
//       boxes with multi-line captions (each its own stop), STATIC labels (client edge and word
//       wrap, or one line vertically centred; never a mnemonic prefix), text views as read-only
//       multi-line EDIT controls scrolled both ways with tab stops (EM_SETTABSTOPS), push buttons
//   [x] tables as ListView controls in report view (full-row selection, figure columns
//       right-aligned, the set-apart and marked rows drawn bold through NM_CUSTOMDRAW), charts
//       as child windows painted with GDI and named by their window text (table_and_chart.h);
//       a resizable window's scrolled pane (scrolled_pane.cpp)
//   [x] the context menu (WM_CONTEXTMENU on the window's background or a label, TrackPopupMenu),
//       each item with its shortcut's keys after a TAB (context_menu.h)
//   [x] the fonts the description asks for (CreateFontW), the default GUI font elsewhere; off
//       code page 936 a font with no Chinese characters of its own takes the Chinese UI face
//       (chinese_face.h)
//   [x] colours through WM_CTLCOLORSTATIC / WM_CTLCOLOREDIT: button face, white edit boxes,
//       black text
//   [x] every control subclassed: WM_CHAR and WM_IME_CHAR (UTF-16, a surrogate pair joined
//       into one character; one without a CP936 form as U+FFFD) -> ReportCharacter, WM_KEYDOWN
//       Tab/Esc/Enter/F1/arrows -> ReportKey, WM_KILLFOCUS -> ReportFocusLost; EN_CHANGE ->
//       ReportContentChanged, BN_CLICKED -> ReportClicked, WM_CLOSE -> ReportCloseRequest,
//       WM_ACTIVATE -> ReportActivated/Deactivated, Ctrl+D -> ReportKey as every shortcut
//   [x] the clipboard as CF_UNICODETEXT (CP936 -> UTF-16), the save dialog (GetSaveFileNameW)
//       and the file calls of a save with UTF-16 paths (windows_file_system.cpp),
//       the reason for a failed file operation in Chinese (FormatMessageW in Simplified
//       Chinese, else the toolkit's table: error_reason.h)
//   [x] no dialog manager (no IsDialogMessage): the keyboard order, arrows and Esc are the
//       toolkit's
//   [x] the process heap for text blocks, the program's folder as the current directory, the
//       error box (MessageBoxW, no owner, stop icon, OK)
//   [x] DPI-aware per monitor: positions, sizes, fonts and icons scaled by DPI / 96 at creation
//       and again when Windows moves the window to a screen of another DPI; the screen's size
//       in device-independent pixels (dpi_scaling.h)
//
// Where it is written: the window and control operations, message boxes, moving a file and the
// loop in win32_backend.cpp; the heap, the program's folder, the screen and the error box in
// process_services.cpp; the clipboard and the save dialog in clipboard_and_save.cpp; the reason
// for a failure in error_reason.cpp. A window itself is a NativeWindow (native_window.h:
// building it in native_window.cpp, its procedure in window_messages.cpp, its controls' in
// control_messages.cpp).
//
// The header keeps Windows out: the native handles cross it as void*.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/backend.h"

namespace toolkit::win32 {

class NativeWindow;

class Win32Backend final : public Backend {
 public:
  Win32Backend();
  ~Win32Backend() override;

  BlockHeap Heap() override;
  void EnterProgramFolder() override;
  ScreenSize PrimaryScreenSize() override;

  Rect AvailableArea(int window) override;
  bool CreateWindow(int window, const WindowDescription& description, Rect outer) override;
  void ShowWindow(int window) override;
  void DestroyWindow(int window) override;
  Rect WindowRect(int window) override;
  void RaiseWindow(int window) override;

  std::string ControlText(int window, int control) override;
  void SetControlText(int window, int control, std::string_view text) override;
  bool IsChecked(int window, int control) override;
  void SetChecked(int window, int control, bool checked) override;
  void SetEnabled(int window, int control, bool enabled) override;
  void SetVisible(int window, int control, bool visible) override;
  void SetTable(int window, int control, const TableContent& content) override;
  std::vector<int> SelectedRows(int window, int control) override;
  void SetChart(int window, int control, const ChartContent& content) override;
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
  // What a table was given to show, as its rows are drawn from it; null for any other control.
  const TableContent* TableOf(int window, int control) const;

 private:
  // By the toolkit's numbers. Each is kept after its native window is destroyed until the next
  // CreateWindow of that number, since the close may be requested from inside one of its own
  // window procedures.
  std::vector<std::unique_ptr<NativeWindow>> windows_;

  // The window of that number while Windows holds it, else null.
  NativeWindow* Held(int window) const;
  // A window of ours (its HWND) for the clipboard to belong to; null when none is held.
  void* AnyWindow() const;
};

}  // namespace toolkit::win32
