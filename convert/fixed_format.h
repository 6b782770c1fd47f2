// Numbers with a fixed count of decimals and, on request, thousands separators: the form of every
// money figure. The value is rounded by RoundToDecimals, written in the general form with 13
// significant digits, padded with zeros to the decimals and grouped left of the point when the
// text is a plain number. The text is a block from AllocateBlock owned by the caller; never null.
#pragma once

#include <cstddef>
#include <cstdint>

#include "convert/tagged_value.h"

// Library surface: the calling form, which the program itself never calls (it uses FormatFixed).
// The value (double), the decimals (integer, optional), the grouping flag (boolean: grouping only
// when its integer is exactly 1); the result is a text reference.
void FormatNumber(TaggedValue* result, std::int32_t argumentCount, const TaggedValue* arguments);

char* FormatFixed(double value, bool hasDecimals, std::int32_t decimals, bool grouping);

// Room for every text the two writers below put into a caller's buffer, its zero included.
inline constexpr std::size_t kUnitsTextCapacity = 32;

// FormatFixed's text, without a block, for the values it writes from their rounded integer units:
// finite, 1 to 4 decimals, fewer than 10^13 units (every money figure below 1e11). Writes the text
// and a terminating zero into out and returns its length; -1 for any other value, which only
// FormatFixed writes.
int WriteFixedUnits(double value, std::int32_t decimals, bool grouping, char* out);

// Integer units as a number of 1 to 4 decimals (5 hundredths: "0.05"), "-" first when negative,
// thousands separators left of the point when grouping; with a terminating zero, returns the
// length.
int WriteUnitsText(std::uint64_t units, bool negative, std::size_t decimals, bool grouping,
                   char* out);
