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
#include "convert/text_copy.h"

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

bool FitsUnits(double value, std::int32_t decimals) {
  return decimals >= 1 && decimals <= kMostUnitDecimals && std::isfinite(value);
}

constexpr std::uint64_t kPowersOfTen[] = {1, 10, 100, 1000, 10000};

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

char* WritePairBefore(char* start, unsigned pair) {
  start -= 2;
  std::memcpy(start, kDigitPairs + 2 * pair, 2);
  return start;
}

// By comparisons rather than divisions: money figures have a handful of digits. The whole part of
// units below 2^64 with at least one decimal has at most 19 digits, so the power never overflows.
std::size_t DigitCount(std::uint64_t whole) {
  std::size_t count = 1;
  for (std::uint64_t power = 10; whole >= power && count < 19; power *= 10) ++count;
  return count;
}

// The text is written straight into a block of the exact size it needs, so any count of
// decimals gives its fully padded text; a size the heap cannot give goes to its failure handler.
char* FormatFixedOfBits(std::uint64_t bits, bool hasDecimals, std::int32_t decimals,
                        bool grouping) {
  if (hasDecimals) {
    char units[kUnitsTextCapacity];
    const int length = WriteFixedUnits(std::bit_cast<double>(bits), decimals, grouping, units);
    if (length >= 0) return NewText(units, static_cast<std::size_t>(length));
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

int WriteFixedUnits(double value, std::int32_t decimals, bool grouping, char* out) {
  if (!FitsUnits(value, decimals)) return -1;
  const double units = RoundToDecimalUnits(value, decimals);
  if (!(units < kUnitsBound)) return -1;
  return WriteUnitsText(static_cast<std::uint64_t>(units), value < 0 && units != 0,
                        static_cast<std::size_t>(decimals), grouping, out);
}

int WriteUnitsText(std::uint64_t units, bool negative, std::size_t decimals, bool grouping,
                   char* out) {
  std::uint64_t fraction = units % kPowersOfTen[decimals];
  std::uint64_t whole = units / kPowersOfTen[decimals];
  const std::size_t digits = DigitCount(whole);
  const std::size_t length =
      (negative ? 1 : 0) + digits + (grouping ? (digits - 1) / 3 : 0) + 1 + decimals;
  // The length is known first, so the digits go straight to their places, from the right.
  char* start = out + length;
  *start = '\0';
  std::size_t left = decimals;
  for (; left >= 2; left -= 2, fraction /= 100)
    start = WritePairBefore(start, static_cast<unsigned>(fraction % 100));
  if (left == 1) *--start = static_cast<char>('0' + fraction);
  *--start = '.';
  for (; whole >= 1000; whole /= 1000) {
    const auto group = static_cast<unsigned>(whole % 1000);
    start = WritePairBefore(start, group % 100);
    *--start = static_cast<char>('0' + group / 100);
    if (grouping) *--start = ',';
  }
  const auto first = static_cast<unsigned>(whole);
  if (first >= 10) {
    start = WritePairBefore(start, first % 100);
    if (first >= 100) *--start = static_cast<char>('0' + first / 100);
  } else {
    *--start = static_cast<char>('0' + first);
  }
  if (negative) *--start = '-';
  return static_cast<int>(length);
}
