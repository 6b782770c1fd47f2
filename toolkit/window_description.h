// A window and its controls as plain data. The application describes its windows once; the
// toolkit builds them through whichever backend runs, and every backend reads the same record.
// Texts are zero-terminated CP936 bytes; names are the controls' stored names (UTF-8, used for
// lookup by tests and tools, never shown).
#pragma once

#include <cstdint>
#include <span>

namespace toolkit {

enum class ControlKind : std::uint8_t { kEditBox, kLabel, kRadioBox };

// Event numbers within a kind of control, and of the window itself.
inline constexpr int kEditContentChanged = 0;
inline constexpr int kEditLostFocus = 1;
inline constexpr int kRadioClicked = 0;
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
  FontRequest font = {};                 // a null face: the default GUI font
  bool numberInput = false;              // edit boxes: keyboard filter and tidy-up at focus loss
  const char* accessibleName = nullptr;  // UTF-8, for screen readers; null: the control's text
  int labelFor = -1;  // labels: the index of the control whose purpose the text names, or -1
};

using BoundRoutine = void (*)();

struct Binding {
  int control;  // index into the window's controls, or kWindowItself
  int event;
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
};

// A control of a window of the table handed to StartRuntime.
struct ControlRef {
  int window;
  int control;
};

}  // namespace toolkit
