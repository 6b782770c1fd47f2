// How a control of the window description becomes a Windows child control: its class, styles
// and font.
#pragma once

#include "toolkit/win32/windows_api.h"
#include "toolkit/window_description.h"

namespace toolkit::win32 {

struct ChildStyle {
  const wchar_t* className;
  DWORD style;
  DWORD extendedStyle;
};

// startsGroup: the first control of a run of radio boxes, or any control that is not one, so that
// the radio boxes standing together form exactly one group.
ChildStyle StyleOf(const ControlDescription& control, bool startsGroup);

// The font the control asks for at the window's DPI, with the Chinese UI face where the system
// would draw no Chinese with it (chinese_face.h), created for it (the caller deletes it), or null
// when the stock default GUI font is the one: the control asks for that, the window is at the
// system's DPI, which the stock font is made for, and the stock font keeps its face.
HFONT CreateControlFont(const FontRequest& font, int dpi);

}  // namespace toolkit::win32
