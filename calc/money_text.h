// Money as text: two decimals, a leading "-" below zero, thousands separators in the integer part
// when grouped ("2,470.42", "0.00", "-1.00"; plain: "2470.42"). Nothing depends on the C locale.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "convert/fixed_format.h"

// Integer cents. The grouped text is the one FormatFixed(cents / 100.0, true, 2, true) writes
// for every amount below 1e11 yuan.
void AppendMoney(std::string& text, std::int64_t cents, bool grouped);

inline constexpr std::size_t kMoneyTextCapacity = kUnitsTextCapacity;

// A figure as FormatFixed(value, true, 2, true) (FormatNumber(v, 2, 1)) writes it, byte for byte,
// with a terminating zero into out (kMoneyTextCapacity bytes); returns the length. Figures below
// 1e11 in magnitude, all an everyday plan shows, are written from their integer cents without a
// block; larger ones, infinities and NaNs take FormatFixed itself, through one heap block.
int WriteMoneyText(double value, char* out);
