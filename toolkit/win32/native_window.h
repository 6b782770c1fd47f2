// The native top-level window and its child controls, built from a window description. It only
// translates what Windows tells the window and its controls into the toolkit's reports and
// carries out what the backend asks; it decides nothing about the program's behaviour.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/chart_content.h"
#include "toolkit/table_content.h"
#include "toolkit/win32/windows_api.h"
#include "toolkit/window_description.h"

namespace toolkit::win32 {

struct NativeControl {
  HWND handle;
  ControlKind kind;
  WNDPROC original;  // the class's own procedure, which the subclass hands messages on to
  FontRequest requestedFont;
  HFONT font;   // created for the control at the window's DPI; null: the default GUI font
  int tabStop;  // text views: in device-independent pixels, 0 for the platform's
  HFONT boldFont = nullptr;  // tables and charts: their font in bold, for the rows set apart
  TableContent table = {};   // tables: the rows shown
  ChartContent chart = {};   // charts: the bars drawn
};

class NativeWindow {
 public:
  // Creates the window hidden, with every control in its initial state; IsCreated() tells
  // whether Windows gave it.
  NativeWindow(int number, const WindowDescription& description, Rect outer);
  ~NativeWindow();
  NativeWindow(const NativeWindow&) = delete;
  NativeWindow& operator=(const NativeWindow&) = delete;

  bool IsCreated() const { return window_ != nullptr; }
  int Number() const { return number_; }
  HWND Handle() const { return window_; }
  HWND ControlHandle(int control) const;
  int ControlAt(HWND handle) const;  // kNoControl when it is none of ours

  void Show();
  // Destroys the native window; nothing is reported on the way.
  void Destroy();

  // Edit boxes report the new text as a change of their content, once, whatever Windows does.
  void SetText(int control, std::string_view text);
  // Gives the focus without letting a radio box take the focus for a click.
  void Focus(int control);
  void SetTable(int control, const TableContent& content);
  const TableContent* Table(int control) const;  // null for a control that is no table
  void SetChart(int control, const ChartContent& content);

 private:
  static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK ControlProcedure(HWND control, UINT message, WPARAM wParam,
                                           LPARAM lParam);
  static LRESULT CALLBACK PaneProcedure(HWND pane, UINT message, WPARAM wParam, LPARAM lParam);

  void CreatePane();
  void CreateControls();
  // The pane where the client area puts it, its scroll bars for its size, and the controls in it
  // where the scroll positions put them.
  void PlacePane();
  void PlacePaneControls();
  void OnPaneScroll(int bar, WPARAM request);
  // The program icon at the window's DPI, in place of the one it had.
  void SetIcons();
  void EnsureOuterSize(int left, int top, int width, int height);
  // Gives the control its font at the window's DPI and releases the one it had; a text view's
  // tab stops, which the edit control measures in its font, follow.
  void SetControlFont(NativeControl& control, bool redraw);
  // Where the control goes in the client area as it is now, at the window's DPI (the anchors of
  // a resizable window).
  Rect PlacedInClient(const ControlDescription& control) const;

  LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleControlMessage(HWND handle, int control, UINT message, WPARAM wParam,
                               LPARAM lParam);
  // The control's own handling of a message; also while and after the window is destroyed.
  LRESULT PassOn(HWND handle, int control, UINT message, WPARAM wParam, LPARAM lParam);

  void OnCommand(int control, int code);
  LRESULT OnNotify(NMHDR& notice);
  LRESULT OnControlColour(HDC dc, bool whiteBackground);
  void OnSize();
  void OnMinimumSize(MINMAXINFO& limits) const;
  // where: the window the right click landed on (a child passes the request on to us); at: the
  // screen position, or -1 for the keyboard's menu key.
  bool OnContextMenu(HWND where, LPARAM at);
  void OnClose();
  void OnActivate(WPARAM state);
  bool OnKeyDown(int control, WPARAM key);
  // WM_CHAR and WM_IME_CHAR: one UTF-16 unit each.
  LRESULT OnCharacter(HWND handle, int control, UINT message, WPARAM wParam, LPARAM lParam);
  void OnKillFocus(int control);
  // The window moved to a screen of another DPI: Windows' rectangle for it, and everything inside
  // scaled anew.
  void OnDpiChanged(int dpi, const RECT& suggested);

  int number_;  // the toolkit's number of the window, for the reports
  const WindowDescription& description_;
  HWND window_ = nullptr;
  HWND pane_ = nullptr;  // the scrolled pane, when the description has one
  POINT scrolled_{};     // how far the pane is scrolled, in device pixels
  int dpi_ = 0;          // the window's: its sizes are the description's scaled by dpi_ / 96
  std::vector<NativeControl> controls_;  // their fonts are released after the window
  const char* iconResource_ = nullptr;
  HICON bigIcon_ = nullptr;
  HICON smallIcon_ = nullptr;
  bool settingText_ = false;      // EN_CHANGE of our own SetText is reported by SetText itself
  bool gainingFocus_ = false;     // a control is handling WM_SETFOCUS now
  bool quiet_ = false;            // the window is being built or torn down: report nothing
  wchar_t swallowCharacter_ = 0;  // the character of a key the toolkit took (Tab, Esc, Enter)
  wchar_t highSurrogate_ = 0;     // the first half of a character beyond the first plane
};

}  // namespace toolkit::win32
