// Numbers with a fixed count of decimals and, on request, thousands separators: the form of every
// money figure. The value is rounded by RoundToDecimals, written in the general form with 13
// significant digits, padded with zeros to the decimals and grouped left of the point when the
// text is a plain number. The text is a block from AllocateBlock owned by the caller; never null.
#pragma once

#include <cstdint>

#include "convert/tagged_value.h"

// Library surface: the calling form, which the program itself never calls (it uses FormatFixed).
// The value (double), the decimals (integer, optional), the grouping flag (boolean: grouping only
// when its integer is exactly 1); the result is a text reference.
void FormatNumber(TaggedValue* result, std::int32_t argumentCount, const TaggedValue* arguments);

char* FormatFixed(double value, bool hasDecimals, std::int32_t decimals, bool grouping);
