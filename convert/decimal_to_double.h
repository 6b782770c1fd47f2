// The exact step from a scanned decimal to the nearest double: one rounding, magnitudes beyond
// the double range give ±infinity, those below it 0 or a subnormal value.
#pragma once

#include "convert/decimal_scanner.h"

double DecimalToDouble(const ScannedDecimal& number);

// The nearest single-precision value; beyond the single-precision range ±infinity.
float NarrowToFloat(double value);
