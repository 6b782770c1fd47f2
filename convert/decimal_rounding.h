// Rounding to a count of decimals, halves away from zero after an absolute nudge of 1e-12 on
// the scaled magnitude (so 1.005, held just below 1.005, still rounds to 1.01). Zero, NaN and
// infinities come back unchanged; a negative value that rounds to zero gives -0.0.
#pragma once

#include <cstdint>

#include "convert/tagged_value.h"

// Library surface: the calling form, which the program itself never calls (it uses
// RoundToDecimals). The value (double) and the decimals (integer, optional: left out counts as 0);
// the result is a double.
void RoundDecimal(TaggedValue* result, std::int32_t argumentCount, const TaggedValue* arguments);

double RoundToDecimals(double value, std::int32_t decimals);

// The rounded magnitude of a finite value in units of 10^-decimals, for decimals from 0 to 308:
// an integer, and RoundToDecimals(value, decimals) is it divided by 10^decimals, with the sign.
double RoundToDecimalUnits(double value, std::int32_t decimals);
