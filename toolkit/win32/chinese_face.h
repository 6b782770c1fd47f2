// Which face draws the program's Chinese. A Chinese Windows (code page 936) links a Chinese font
// to its UI fonts and to Arial, so the fonts the description asks for draw it as they are. A
// Western Windows links, if anything, a list that starts with Japanese fonts, whose forms differ
// from the Simplified Chinese ones, and Wine links nothing; there a font that has no Chinese
// characters of its own gives way to the face Windows offers for Chinese UI text.
#pragma once

#include "toolkit/win32/windows_api.h"

namespace toolkit::win32 {

// The font as given, or with the Chinese UI face in place of its own when the system is not a
// Chinese one and the font has no Chinese characters. The face is the first installed of
// Microsoft YaHei UI, Microsoft YaHei and SimSun, else the first family that declares the
// Chinese character set; with none installed the font stays as it is. true: the face changed.
bool PreferChineseFace(LOGFONTW& font);

}  // namespace toolkit::win32
