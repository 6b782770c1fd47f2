// Text (and every other kind) to number. Nothing is refused: a text that is no number gives 0,
// out-of-range texts give infinities or wrapped integers, and no function here depends on the
// C locale. A text is parsed as full-width normalisation (full_width.h) leaves it.
#pragma once

#include <cstdint>

#include "convert/tagged_value.h"

// Typed forms for internal callers; the calling forms below delegate to these.
// Null counts as the empty text.
float TextToNumber(const char* text);
std::int32_t TextToInteger(const char* text);

// ToNumber of an argument of any kind but text.
void NonTextToNumber(TaggedValue* result, const TaggedValue& argument);

// Library surface: the calling forms, which the program itself never calls (it uses the typed
// forms above). One argument of any kind; the result is a single-precision value (ToNumber) or a
// 32-bit signed integer (ToInteger) in the result's low word. ToNumber's test of the kind is
// inline, so that a text, the kind nearly every caller passes, goes straight to its parse.
inline void ToNumber(TaggedValue* result, std::int32_t, const TaggedValue* arguments) {
  if (arguments[0].kind == kTextKind) {
    SetFloat(*result, TextToNumber(static_cast<const char*>(GetReference(arguments[0]))));
  } else {
    NonTextToNumber(result, arguments[0]);
  }
}
void ToInteger(TaggedValue* result, std::int32_t argumentCount, const TaggedValue* arguments);

// The decimal number at the start of a text, as a double, without full-width normalisation:
// white space, sign, digits with an optional point, an exponent introduced by e, E, d or D.
double ParseDecimal(const char* text);
