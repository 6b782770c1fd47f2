// Money in integer cents as text: two decimals, a leading "-" below zero, thousands separators
// in the integer part when grouped. The grouped text is the one FormatFixed(cents / 100.0, true,
// 2, true) writes for every amount below 1e11 yuan ("2,470.42", "0.00", "-1.00"); the plain one
// is the same without separators ("2470.42"). Nothing depends on the C locale.
#pragma once

#include <cstdint>
#include <string>

void AppendMoney(std::string& text, std::int64_t cents, bool grouped);
