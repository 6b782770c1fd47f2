// The nearest double to a decimal of up to 19 digits, from its scaled product
// (power_of_ten_product.h): where every value in the range in which the exact value lies rounds
// alike, that is the nearest double, ties to even, as one rounding of the exact value gives.
// Where they do not (the value lies within 2^-125 of its size of a point halfway
// between two doubles, or on it), where the double would be subnormal, or where 10^exponent is
// beyond the table, no answer is given, and the caller takes the exact path.
#pragma once

#include <cstdint>

// digits above 0 (any 64-bit value); sets magnitude and returns true when the product decides.
// Beyond the double range the nearest value is +infinity.
bool NearestDoubleOfProduct(std::uint64_t digits, std::int64_t exponent, double& magnitude);
