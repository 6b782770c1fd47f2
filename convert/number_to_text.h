// Values of every kind to text: numbers in the general form of general_format.h with 6
// significant digits for single precision (after the six-digit rounding) and 13 for double
// precision, integers in plain decimal, booleans as 真 or 假, texts copied. Texts are
// zero-terminated CP936 blocks from AllocateBlock owned by the caller; an empty result is always
// null.
#pragma once

#include <cstdint>

#include "convert/general_format.h"
#include "convert/tagged_value.h"

// Library surface: the calling form, which the program itself never calls (it uses the typed
// forms below). It renders every kind, among them date-times (date_time.h) and the bytes of
// byte arrays and numeric arrays.
void ToText(TaggedValue* result, std::int32_t argumentCount, const TaggedValue* arguments);

// Typed forms for internal callers.
char* FloatToText(float value);
char* DoubleToText(double value);
char* IntegerToText(std::int32_t value);

// The texts of FloatToText and DoubleToText written into out (at least kGeneralTextCapacity
// bytes) with a terminating zero, for callers that join texts without blocks; return the length.
int WriteFloatText(float value, char* out);
int WriteDoubleText(double value, char* out);

// The text of a value of one of the six numeric kinds; null for any other kind.
char* FormatNumericValue(const TaggedValue& value);
