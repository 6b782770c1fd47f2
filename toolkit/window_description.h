// A window and its controls as plain data. The application describes its windows once; the
// toolkit builds them through whichever backend runs, and every backend reads the same record.
// Texts are zero-terminated CP936 bytes; names are the controls' stored names (UTF-8, used for
// lookup by tests and tools, never shown).
#pragma once

#include <cstdint>
#include <span>

namespace toolkit {

// A text view is a read-only, multi-line, scrollable text the user can select and copy; a
// button is a push button. A table is read-only rows under column headers, whole rows selectable
// and copied with Ctrl+C (table_content.h); a chart draws horizontal bars of two parts each
// (chart_content.h). Tables and charts take their contents from the program at run time.
enum class ControlKind : std::uint8_t {
  kEditBox,
  kLabel,
  kRadioBox,
  kTextView,
  kButton,
  kTable,
  kChart,
};

// Event numbers within a kind of control, and of the window itself.
inline constexpr int kEditContentChanged = 0;
inline constexpr int kEditLostFocus = 1;
inline constexpr int kRadioClicked = 0;
inline constexpr int kButtonClicked = 0;
inline constexpr int kWindowCreated = 0;
inline constexpr int kWindowCloseRequest = 1;
inline constexpr int kWindowBeingDestroyed = 2;

// The control index a binding uses for the window itself.
inline constexpr int kWindowItself = -1;

// Positions and sizes are device-independent pixels, 96 to the inch; each backend scales them to
// the screen's density.
struct Rect {
  int left;
  int top;
  int width;
  int height;
};

// A font asked for by its logical attributes; a null face means the system's default GUI font.
struct FontRequest {
  const char* face;
  int height;  // character height in pixels
  int weight;
  int charset;
  int outputPrecision;
  int clipPrecision;
  int quality;
  int pitchAndFamily;
};

// How a control follows the client area of a resizable window (PlacedRect computes it):
//   kNone         the rectangle as it stands;
//   kFill         left and top as they stand, width and height the margins left to the client
//                 area's right and bottom edges, so the control grows with the window;
//   kBottomRight  left and top measured from the right and bottom edges to the control's
//                 top-left corner, width and height as they stand.
enum class Anchor : std::uint8_t { kNone, kFill, kBottomRight };

enum class Key : std::uint8_t {
  kTab,
  kEscape,
  kEnter,
  kF1,
  kLeft,
  kRight,
  kUp,
  kDown,
  kC,
  kD,
  kOther
};

struct Modifiers {
  bool shift;
  bool ctrl;
  bool alt;
};

// How the program reads a number box, which the tidy-up at focus loss must not change: as a
// single-precision value, or as that value and a 32-bit count.
enum class NumberReading : std::uint8_t { kValue, kValueAndCount };

// A column of a table: its header (CP936) and width; a figure column is right-aligned, so that
// the decimal points of its figures line up.
struct TableColumn {
  const char* header;
  int width;
  bool figure = false;
};

struct ControlDescription {
  ControlKind kind;
  const char* name;
  Rect rect;
  const char* text = "";         // initial text or caption
  bool checked = false;          // radio boxes only
  bool inKeyboardOrder = false;  // the keyboard order is the order of the description
  bool sunkenEdge = false;
  // Labels: when off the text is one line, centred vertically; when on it starts at the top.
  bool wordWrap = false;
  FontRequest font = {};     // a null face: the default GUI font
  bool numberInput = false;  // edit boxes: keyboard filter and tidy-up at focus loss
  NumberReading numberReading = NumberReading::kValue;  // number boxes
  const char* accessibleName = nullptr;  // UTF-8, for screen readers; null: the control's text
  int labelFor = -1;  // labels: the index of the control whose purpose the text names, or -1
  Anchor anchor = Anchor::kNone;
  int tabStop = 0;  // text views: the distance between tab stops in pixels; 0 the platform's
  std::span<const TableColumn> columns = {};  // tables
  int rowHeight = 0;    // tables: the height of a row and of the header; 0 the platform's
  bool inPane = false;  // in the window's scrolled pane, its rect in the pane's coordinates
};

// A part of a resizable window's client area that scrolls when it is smaller than its contents:
// the whole client area but a band along the bottom edge (for the buttons), with its controls'
// contents of the given size. No pane when the width is 0.
struct ScrolledPane {
  int contentWidth = 0;
  int contentHeight = 0;
  int bottomBand = 0;
};

using BoundRoutine = void (*)();

struct Binding {
  int control;  // index into the window's controls, or kWindowItself
  int event;
  BoundRoutine routine;
};

// An item of a window's context menu, which opens on a right click on the window's background
// or on a label. The item shows the keys of the shortcut that runs the same routine, if one
// does (menu_shortcut.h).
struct MenuItem {
  const char* text;
  BoundRoutine routine;
};

// A key with modifiers that runs a routine wherever the focus is in the window; the controls
// never see it.
struct Shortcut {
  Key key;
  Modifiers modifiers;
  BoundRoutine routine;
};

struct WindowDescription {
  const char* name;
  const char* caption;
  int width;  // outer size, frame and title bar included
  int height;
  bool escapeCloses;
  const char* iconResource;  // the program icon's resource name
  std::span<const ControlDescription> controls;
  std::span<const Binding> bindings;
  std::span<const MenuItem> menu = {};  // empty: no context menu
  std::span<const Shortcut> shortcuts = {};
  // A resizable window has minimise and maximise buttons and a sizing frame; its outer size
  // never goes below the minimum.
  bool resizable = false;
  int minWidth = 0;
  int minHeight = 0;
  ScrolledPane pane = {};
};

// A control of a window of the table handed to StartRuntime.
struct ControlRef {
  int window;
  int control;
};

}  // namespace toolkit
