// The narrow contract between the toolkit's behaviour and a native window system. A backend only
// creates native widgets from a window description, answers what they hold, and reports what the
// user does through the Report* functions below; everything the program does in response (the
// keyboard filter, the tidy-up at focus loss, the radio group, the keyboard order, Esc,
// shortcuts, the context menu's routines, saving a file, event dispatch) is the toolkit's and is
// written once. Windows are numbered by their index in the table handed to StartRuntime, and
// controls by their index in their window's description; a backend may hold several windows at
// once. Texts crossing this contract are CP936 bytes; a Unicode backend converts at its edge and
// writes "?" for a character with no CP936 form.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "convert/block_heap.h"
#include "toolkit/chart_content.h"
#include "toolkit/file_system.h"
#include "toolkit/table_content.h"
#include "toolkit/window_description.h"

namespace toolkit {

struct ScreenSize {
  int width;
  int height;
};

inline constexpr int kNoControl = -1;
// No window of the table: none was opened over, or another program's window is active.
inline constexpr int kNoWindow = -1;

// The most characters an edit box holds: text typed or pasted beyond it is cut there, as each
// platform's own edit box cuts at its limit. Without one, a huge paste (10 MB of digits) leaves
// the native box laying out the whole line on every caret blink. The toolkit itself takes texts
// of any length.
inline constexpr int kEditBoxMaxLength = 32767;

class Backend {
 public:
  virtual ~Backend() = default;

  // The heap text blocks come from; the C runtime heap unless the platform has a better one.
  virtual BlockHeap Heap();
  // Makes the folder holding the program file the current directory.
  virtual void EnterProgramFolder() = 0;
  virtual ScreenSize PrimaryScreenSize() = 0;
  // The part of the screen showing the window that windows may cover (the screen less its
  // panels), in WindowRect's unit.
  virtual Rect AvailableArea(int window) = 0;

  // Creates the window hidden with the given outer rectangle and every control in its initial
  // state, without reporting anything. false when the window cannot be created.
  virtual bool CreateWindow(int window, const WindowDescription& description, Rect outer) = 0;
  // Shows the window and gives it the activation.
  virtual void ShowWindow(int window) = 0;
  // Destroys the window; the backend reports nothing for it.
  virtual void DestroyWindow(int window) = 0;
  // The outer rectangle of a created window, where it is now.
  virtual Rect WindowRect(int window) = 0;
  // Brings a shown window to the front and gives it the activation.
  virtual void RaiseWindow(int window) = 0;

  virtual std::string ControlText(int window, int control) = 0;
  // Edit boxes report the change with ReportContentChanged, as for a change by the user; labels
  // and text views report nothing.
  virtual void SetControlText(int window, int control, std::string_view text) = 0;
  virtual bool IsChecked(int window, int control) = 0;
  // Reports nothing.
  virtual void SetChecked(int window, int control, bool checked) = 0;
  // A disabled control takes neither the focus nor clicks.
  virtual void SetEnabled(int window, int control, bool enabled) = 0;
  // A hidden control is not drawn and takes neither the focus nor clicks.
  virtual void SetVisible(int window, int control, bool visible) = 0;
  // Tables: shows the rows in place of those shown, the selection cleared; ControlText gives
  // them back as AllRowsText writes them. Reports nothing.
  virtual void SetTable(int window, int control, const TableContent& content) = 0;
  // The rows the user selected in a table, in any order.
  virtual std::vector<int> SelectedRows(int window, int control) = 0;
  // Charts: draws the bars in place of those drawn and names the chart for screen readers by
  // ChartAccessibleName.
  virtual void SetChart(int window, int control, const ChartContent& content) = 0;
  // kNoControl when the focus is elsewhere (in another window among them).
  virtual int FocusedControl(int window) = 0;
  // Moves the focus within the window; the control losing it reports ReportFocusLost, nothing
  // else is reported.
  virtual void FocusControl(int window, int control) = 0;
  // Positions are the backend's own unit; the toolkit only hands them back.
  virtual int SelectionStart(int window, int control) = 0;
  virtual void SetCaret(int window, int control, int position) = 0;

  // A box with no owner, caption "错误", the stop icon and one OK button; returns once the user
  // has closed it. The main window stays usable and redrawn while it is open.
  virtual void ShowErrorBox(std::string_view message) = 0;
  // A box owned by the window, with its caption, the warning icon and one OK button; returns
  // once the user has closed it.
  virtual void ShowMessageBox(int window, std::string_view message) = 0;
  // Puts the text on the clipboard as Unicode text, line ends and tabs as they are.
  virtual void CopyToClipboard(std::string_view text) = 0;
  // The platform's save dialog, owned by the window, opening in the folder with the proposed
  // CP936 name; the chosen path, or nothing when the user cancelled.
  virtual std::optional<FilePath> AskSavePath(int window, const FilePath& folder,
                                              std::string_view proposedName) = 0;
  // Where a save is first proposed: the user's documents folder, else the home folder.
  virtual FilePath DocumentsFolder() = 0;
  // The system calls a save makes.
  virtual FileSystem& Files() = 0;
  // Why a file function failed, in Chinese (CP936), for a message box.
  virtual std::string ErrorReason(std::error_code error) = 0;

  // Dispatches native messages until QuitLoop.
  virtual void RunLoop() = 0;
  virtual void QuitLoop() = 0;
};

// What a backend reports, each from a window it holds. Each call returns once the toolkit has
// acted on it.

// A character typed into a control, before the control takes it. false: drop it.
bool ReportCharacter(int window, int control, char32_t character);
void ReportContentChanged(int window, int control);
// A click the native control reports: a mouse button released over it, or the space bar.
void ReportClicked(int window, int control);
void ReportFocusLost(int window, int control);
// A key pressed in a control (kNoControl: in the window itself). true: the toolkit handled it and
// the backend must drop it.
bool ReportKey(int window, int control, Key key, Modifiers modifiers);
// The close button or the window menu's Close.
void ReportCloseRequest(int window);
void ReportActivated(int window);
void ReportDeactivated(int window);
// An item of the window's context menu was chosen, by its index in the description.
void ReportMenuChosen(int window, int item);

}  // namespace toolkit
