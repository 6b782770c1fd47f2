// Text (and every other kind) to number. Nothing is refused: a text that is no number gives 0,
// out-of-range texts give infinities or wrapped integers, and no function here depends on the
// C locale. Before a text is parsed its full-width forms become ASCII (NormaliseFullWidth).
#pragma once

#include <cstddef>
#include <cstdint>

#include "convert/tagged_value.h"

// Calling form: one argument of any kind; the result is a single-precision value (ToNumber) or a
// 32-bit signed integer (ToInteger) in the result's low word.
void ToNumber(TaggedValue* result, std::int32_t argumentCount, const TaggedValue* arguments);
void ToInteger(TaggedValue* result, std::int32_t argumentCount, const TaggedValue* arguments);

// Typed forms for internal callers; the calling form above delegates to these.
// Null counts as the empty text.
float TextToNumber(const char* text);
std::int32_t TextToInteger(const char* text);

// The decimal number at the start of a text, as a double, without full-width normalisation:
// white space, sign, digits with an optional point, an exponent introduced by e, E, d or D.
double ParseDecimal(const char* text);

// Maps one two-byte CP936 character to the ASCII byte it stands for, or 0.
std::uint8_t MapFullWidthPair(std::uint8_t first, std::uint8_t second);

// A new block (from AllocateBlock) holding the text with full-width forms made ASCII; the absent
// text gives null, the empty text an allocated empty text.
char* NormaliseFullWidth(const char* text);
