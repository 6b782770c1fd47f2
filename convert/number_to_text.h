// Values to text. Every number text follows one rule (FormatGeneral): the %g form with P
// significant digits, decimal digits taken exactly and rounded to 17 digits then to P, a 5 at the
// cut rounding up, exponents of at least three digits (1e+006), no "-0", and the special texts
// "1.#INF", "-1.#INF", "-1.#IND", "1.#QNAN", "1.#SNAN" (with "-" where the sign is set).
// Texts are zero-terminated CP936 blocks from AllocateBlock owned by the caller; an empty result
// is always null. Nothing depends on the C locale.
#pragma once

#include <cstdint>

#include "convert/tagged_value.h"

// Calling form: one argument of any kind; the result is a text reference.
void ToText(TaggedValue* result, std::int32_t argumentCount, const TaggedValue* arguments);

// Calling form: the value (double), the decimals (integer, optional), the grouping flag
// (boolean: grouping only when its integer is exactly 1); the result is a text reference.
void FormatNumber(TaggedValue* result, std::int32_t argumentCount, const TaggedValue* arguments);

// Typed forms for internal callers.
char* FloatToText(float value);
char* DoubleToText(double value);
char* IntegerToText(std::int32_t value);
char* FormatFixed(double value, bool hasDecimals, std::int32_t decimals, bool grouping);

// The texts of FloatToText and DoubleToText written into out (at least kGeneralTextCapacity
// bytes) with a terminating zero, for callers that join texts without blocks; return the length.
int WriteFloatText(float value, char* out);
int WriteDoubleText(double value, char* out);

// Writes the general form of value with significantDigits (1 to 17) and a terminating zero into
// out, which holds at least kGeneralTextCapacity bytes; returns the length written.
inline constexpr int kGeneralTextCapacity = 32;
int FormatGeneral(double value, int significantDigits, char* out);
double RoundToSixDigits(float value);

char* FormatNumericValue(const TaggedValue& value);
char* FormatDateTime(double dayCount);
char* CopyText(const char* text);
char* CopyBytesAsText(const void* bytes, std::int32_t length);
