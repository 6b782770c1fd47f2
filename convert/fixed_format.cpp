#include "convert/fixed_format.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "convert/block_heap.h"
#include "convert/decimal_rounding.h"
#include "convert/general_format.h"

namespace {

constexpr int kFixedDigits = 13;

bool IsPlainNumber(const char* text, std::size_t length) {
  const std::size_t start = text[0] == '-' ? 1 : 0;
  return std::all_of(text + start, text + length,
                     [](char c) { return c == '.' || (c >= '0' && c <= '9'); });
}

// Up to 4 decimals and 13 digits in all, as every money figure: the general form with 13
// significant digits of the rounded value is then the decimal units / 10^decimals itself (the
// double nearest to it lies far closer than half a unit of its 13th digit, and its exponent is at
// least -4), so the text is written from the integer units directly, padded and grouped alike.
constexpr std::int32_t kMostUnitDecimals = 4;
constexpr double kUnitsBound = 1e13;

bool FitsUnits(double value, bool hasDecimals, std::int32_t decimals) {
  return hasDecimals && decimals >= 1 && decimals <= kMostUnitDecimals && std::isfinite(value);
}

char* FormatUnits(std::uint64_t units, bool negative, std::size_t decimals, bool grouping) {
  char digits[24];
  const char* end = std::to_chars(digits, digits + sizeof digits, units).ptr;
  const auto written = static_cast<std::size_t>(end - digits);
  const std::size_t integerDigits = written > decimals ? written - decimals : 1;
  char padded[32];  // with the zeros before the first digit: 5 hundredths are 0.05
  std::copy(static_cast<const char*>(digits), end,
            std::fill_n(padded, integerDigits + decimals - written, '0'));
  const char* in = padded;
  const std::size_t separators = grouping ? (integerDigits - 1) / 3 : 0;
  const std::size_t total = (negative ? 1 : 0) + integerDigits + separators + 1 + decimals;
  auto* text = static_cast<char*>(AllocateSizedBlock(total + 1));
  char* out = text;
  if (negative) *out++ = '-';
  const std::size_t firstGroup = integerDigits - 3 * separators;  // 1 to 3 digits
  out = std::copy(in, in + firstGroup, out);
  in += firstGroup;
  for (std::size_t group = 0; group < separators; ++group, in += 3) {
    *out++ = ',';
    out = std::copy(in, in + 3, out);
  }
  *out++ = '.';
  out = std::copy(in, in + decimals, out);
  *out = 0;
  return text;
}

// The text is written straight into a block of the exact size it needs, so any count of
// decimals gives its fully padded text; a size the heap cannot give goes to its failure handler.
char* FormatFixedOfBits(std::uint64_t bits, bool hasDecimals, std::int32_t decimals,
                        bool grouping) {
  if (const double value = std::bit_cast<double>(bits); FitsUnits(value, hasDecimals, decimals)) {
    if (const double units = RoundToDecimalUnits(value, decimals); units < kUnitsBound) {
      return FormatUnits(static_cast<std::uint64_t>(units), value < 0 && units != 0,
                         static_cast<std::size_t>(decimals), grouping);
    }
  }
  // Round to the decimals, then write the general form with 13 digits; a NaN comes back from
  // the rounding as it is, and keeps its bits here.
  const double value = std::bit_cast<double>(bits);
  if (hasDecimals && !std::isnan(value)) {
    bits = std::bit_cast<std::uint64_t>(RoundToDecimals(value, decimals));
  }
  char general[kGeneralTextCapacity];
  const auto length = static_cast<std::size_t>(FormatGeneralOfBits(bits, kFixedDigits, general));

  // Padding to the decimals: how many zeros, and whether a point comes first.
  const char* point = static_cast<const char*>(std::memchr(general, '.', length));
  const std::size_t pointAt = point != nullptr ? static_cast<std::size_t>(point - general) : length;
  bool addPoint = false;
  std::size_t zeros = 0;
  if (hasDecimals && decimals > 0) {
    const auto wanted = static_cast<std::size_t>(decimals);
    const std::size_t after = point != nullptr ? length - pointAt - 1 : 0;
    addPoint = point == nullptr;
    zeros = after < wanted ? wanted - after : 0;
  }

  // Grouping, for plain numbers only: a separator before each third digit left of the point, never
  // before the first.
  const std::size_t firstDigit = general[0] == '-' ? 1 : 0;
  std::size_t separators = 0;
  if (grouping && IsPlainNumber(general, length) && pointAt > firstDigit) {
    separators = (pointAt - firstDigit - 1) / 3;
  }

  // The general text with the separators inserted, then the padding.
  const std::size_t total = length + separators + (addPoint ? 1 : 0) + zeros;
  auto* text = static_cast<char*>(AllocateSizedBlock(total + 1));
  char* out = std::copy(general, general + firstDigit, text);
  const char* in = general + firstDigit;
  if (separators != 0) {
    const std::size_t firstGroup = pointAt - firstDigit - 3 * separators;  // 1 to 3 digits
    out = std::copy(in, in + firstGroup, out);
    in += firstGroup;
    for (std::size_t group = 0; group < separators; ++group, in += 3) {
      *out++ = ',';
      out = std::copy(in, in + 3, out);
    }
  }
  out = std::copy(in, static_cast<const char*>(general) + length, out);
  if (addPoint) *out++ = '.';
  out = std::fill_n(out, zeros, '0');
  *out = 0;
  return text;
}

}  // namespace

char* FormatFixed(double value, bool hasDecimals, std::int32_t decimals, bool grouping) {
  return FormatFixedOfBits(std::bit_cast<std::uint64_t>(value), hasDecimals, decimals, grouping);
}

void FormatNumber(TaggedValue* result, std::int32_t, const TaggedValue* arguments) {
  const std::uint64_t bits = DoubleBits(arguments[0].low, arguments[0].high);
  const bool hasDecimals = arguments[1].kind != kNoKind;
  const auto decimals = static_cast<std::int32_t>(arguments[1].low);
  const bool grouping = arguments[2].low == 1;
  SetReference(*result, FormatFixedOfBits(bits, hasDecimals, decimals, grouping));
}
