// Text (and every other kind) to number. Nothing is refused: a text that is no number gives 0,
// out-of-range texts give infinities or wrapped integers, and no function here depends on the
// C locale. A text is parsed as full-width normalisation (full_width.h) leaves it.
#pragma once

#include <cstdint>

#include "convert/tagged_value.h"

// Library surface: the calling forms, which the program itself never calls (it uses the typed
// forms below). One argument of any kind; the result is a single-precision value (ToNumber) or a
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
