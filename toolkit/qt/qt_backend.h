// The toolkit's backend on Qt 6 Widgets, the native one on Linux. It builds Qt widgets from the
// window description and reports what the user does; it holds none of the program's behaviour.
//
//   [x] several top-level windows at once, each numbered as the toolkit numbers it, none owned by
//       another (each in the task bar): title bar, window menu, close button, movable, the
//       program icon at 16, 32 and 48 px; a fixed-size window has no minimise or maximise button
//       and cannot be resized, a resizable one has both buttons, never goes below its minimum
//       size and keeps its controls where their anchors put them (anchored_layout.h)
//   [x] outer size from the description where the window system lets the program set it; the
//       client area follows from the frame (outer_size.h), the outer rectangle placed at the
//       toolkit's left and top; raising a window that is open
//   [x] edit boxes: QLineEdit, single line, at most kEditBoxMaxLength characters, left aligned,
//       white, sunken edge
//   [x] labels: QLabel, plain text only, sunken edge and word wrap from the top-left where the
//       description asks, else one line vertically centred; button-face ground
//   [x] radio boxes: QRadioButton, checked by a click, never grouped or moved among by Qt
//   [x] text views: QPlainTextEdit, read-only, scrolled both ways without wrapping, tab stops
//       from the description, CR LF in and out; push buttons: QPushButton, enabled or not
//   [x] the context menu: QMenu on a right click on the window's background or a label, each
//       item showing its shortcut's keys
//   [x] fonts: the requested face at its pixel height with Chinese fallbacks; default GUI font
//   [x] accessible names from the description; labels are read by their text, the window by
//       its caption; the fixed texts are the labels (buddies) of the boxes they name; radio
//       boxes are radio buttons to assistive technology, and each of their actions is a click
//   [x] CP936 at the edge (cp936_text.h), "?" for a character without a CP936 form
//   [x] reports: typed characters, keys, content changed, clicked, focus lost, close request,
//       activation (event_translator.h)
//   [x] the clipboard as Unicode text; the save dialog (QFileDialog) proposing a name in the
//       current folder; a file moved over another in one step (rename); the reason for a failed
//       file operation in Chinese, from the toolkit's table (error_reasons.h)
//   [x] message boxes owned by a window; the runtime error's box, owned by none; the loop
//   [x] Qt's own texts in Chinese (qtbase_zh_CN, qt_translations.h), English when it is missing
//   [x] high DPI as Qt does it: sizes are device-independent pixels, scaled by Qt to the
//       screen's factor (the platform's or QT_SCALE_FACTOR)
//   [x] tables: a read-only QTableWidget, headers as headers, figure columns right-aligned,
//       whole rows selected; Ctrl+C is the toolkit's (table_widget.h)
//   [x] charts: a QWidget painted with QPainter from the toolkit's layout, named with its
//       figures (chart_widget.h)
//   [x] a resizable window's scrolled pane: a QScrollArea over its controls' contents
//   [ ] radio box captions do not wrap onto a second line (none of the program's needs to)
#pragma once

#include <memory>
#include <vector>

#include "toolkit/backend.h"

class QWidget;

namespace toolkit::qt {

struct NativeWindow;

class QtBackend final : public Backend {
 public:
  QtBackend();
  ~QtBackend() override;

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

 private:
  QWidget* WindowWidget(int window) const;  // null when it is not created
  QWidget* ControlWidget(int window, int control) const;

  std::vector<std::unique_ptr<NativeWindow>> windows_;  // by the toolkit's number
};

// Creates the process's QApplication on first use, for the platform Qt picks from the
// environment. Every entry point of the backend calls it.
void EnsureApplication();

}  // namespace toolkit::qt
