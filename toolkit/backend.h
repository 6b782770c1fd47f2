// The narrow contract between the toolkit's behaviour and a native window system. A backend only
// creates native widgets from a window description, answers what they hold, and reports what the
// user does through the Report* functions below; everything the program does in response (the
// keyboard filter, the tidy-up at focus loss, the radio group, the keyboard order, Esc, event
// dispatch) is the toolkit's and is written once. Controls are numbered by their index in the
// window description. Texts crossing this contract are CP936 bytes; a Unicode backend converts at
// its edge and writes "?" for a character with no CP936 form.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "convert/block_heap.h"
#include "toolkit/window_description.h"

namespace toolkit {

struct ScreenSize {
  int width;
  int height;
};

enum class Key : std::uint8_t { kTab, kEscape, kEnter, kF1, kLeft, kRight, kUp, kDown, kOther };

struct Modifiers {
  bool shift;
  bool ctrl;
  bool alt;
};

inline constexpr int kNoControl = -1;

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

  // Creates the window hidden with its outer rectangle at left, top and every control in its
  // initial state, without reporting anything. false when the window cannot be created.
  virtual bool CreateWindow(const WindowDescription& window, int left, int top) = 0;
  virtual void ShowWindow() = 0;
  // Destroys the window; the backend reports nothing for it.
  virtual void DestroyWindow() = 0;

  virtual std::string ControlText(int control) = 0;
  // Edit boxes report the change with ReportContentChanged, as for a change by the user; labels
  // report nothing.
  virtual void SetControlText(int control, std::string_view text) = 0;
  virtual bool IsChecked(int control) = 0;
  // Reports nothing.
  virtual void SetChecked(int control, bool checked) = 0;
  virtual int FocusedControl() = 0;  // kNoControl when the focus is elsewhere
  // Moves the focus; the control losing it reports ReportFocusLost, nothing else is reported.
  virtual void FocusControl(int control) = 0;
  // Positions are the backend's own unit; the toolkit only hands them back.
  virtual int SelectionStart(int control) = 0;
  virtual void SetCaret(int control, int position) = 0;

  // A box with no owner, caption "错误", the stop icon and one OK button; returns once the user
  // has closed it. The main window stays usable and redrawn while it is open.
  virtual void ShowErrorBox(std::string_view message) = 0;
  // Dispatches native messages until QuitLoop.
  virtual void RunLoop() = 0;
  virtual void QuitLoop() = 0;
};

// What a backend reports. Each call returns once the toolkit has acted on it.

// A character typed into a control, before the control takes it. false: drop it.
bool ReportCharacter(int control, char32_t character);
void ReportContentChanged(int control);
// A click the native control reports: a mouse button released over it, or the space bar.
void ReportClicked(int control);
void ReportFocusLost(int control);
// A key pressed in a control (kNoControl: in the window itself). true: the toolkit handled it and
// the backend must drop it.
bool ReportKey(int control, Key key, Modifiers modifiers);
// The close button or the window menu's Close.
void ReportCloseRequest();
void ReportActivated();
void ReportDeactivated();

}  // namespace toolkit
