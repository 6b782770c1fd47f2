// The number input setting of an edit box: which typed characters it takes, and how it tidies
// its text when it loses the focus.
//
// The tidy-up never changes what the box stands for, as the program reads it: the new text reads
// back (as the calculation reads it, full-width forms included) as exactly the single-precision
// value the old text read as, and, in a box the program also reads as a count, as the same 32-bit
// integer. It is the six-digit general form when that suffices for the value, else the shortest
// general form of 7 to 9 significant digits that does; 0 becomes the empty text. In a count box a
// text whose integer that form would change (4294967301, which would become 4.2949673e+009, or
// 10000000, 1e+007) stays as it is, and so does a text that reads as an infinity, which no text
// reads back as.
#pragma once

#include <string>
#include <string_view>

#include "toolkit/window_description.h"

namespace toolkit {

// Digits, "-", "." and control characters (below 0x20); judged one character at a time.
bool AcceptsNumberCharacter(char32_t character);

// The text a number box holds after losing the focus. Uses the text heap for the conversions.
std::string TidyNumberText(std::string_view text, NumberReading reading);

}  // namespace toolkit
