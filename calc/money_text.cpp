#include "calc/money_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "convert/block_heap.h"
#include "convert/decimal_rounding.h"
#include "convert/fixed_format.h"

namespace {

// FormatFixed writes 13 significant digits: below this every cent of a figure is one of them.
constexpr double kCentsExact = 1e11;

int WriteFormatted(double value, char* out) {
  char* text = FormatFixed(value, true, 2, true);
  // At most 13 digits, sign, point, exponent and separators: far below the capacity.
  const std::size_t length = std::min(std::strlen(text), kMoneyTextCapacity - 1);
  std::memcpy(out, text, length);
  out[length] = '\0';
  ReleaseBlock(text);
  return static_cast<int>(length);
}

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

char* WritePairBefore(char* start, unsigned pair) {
  start -= 2;
  std::memcpy(start, kDigitPairs + 2 * pair, 2);
  return start;
}

// By comparisons rather than divisions: the figures of a keystroke have a handful of digits. The
// whole yuan of any cents count stay below 10^17, so the power never overflows.
int DigitCount(std::uint64_t whole) {
  int count = 1;
  for (std::uint64_t power = 10; whole >= power && count < 19; power *= 10) ++count;
  return count;
}

// The text's length is known first, so the digits go straight to their places, written from the
// right, three at a time with a separator before each group but the first when grouped.
int WriteCents(std::uint64_t cents, bool negative, bool grouped, char* out) {
  std::uint64_t whole = cents / 100;
  const int digits = DigitCount(whole);
  const int length = (negative ? 1 : 0) + digits + (grouped ? (digits - 1) / 3 : 0) + 3;
  char* start = out + length;
  *start = '\0';
  start = WritePairBefore(start, static_cast<unsigned>(cents % 100));
  *--start = '.';
  for (; whole >= 1000; whole /= 1000) {
    const auto group = static_cast<unsigned>(whole % 1000);
    start = WritePairBefore(start, group % 100);
    *--start = static_cast<char>('0' + group / 100);
    if (grouped) *--start = ',';
  }
  const auto first = static_cast<unsigned>(whole);
  if (first >= 10) {
    start = WritePairBefore(start, first % 100);
    if (first >= 100) *--start = static_cast<char>('0' + first / 100);
  } else {
    *--start = static_cast<char>('0' + first);
  }
  if (negative) *--start = '-';
  return length;
}

}  // namespace

int WriteMoneyText(double value, char* out) {
  // The rounding FormatFixed applies, in its one place; the cents are then an integer exactly.
  const double rounded = RoundToDecimals(value, 2);
  const double magnitude = std::fabs(rounded);
  if (!(magnitude < kCentsExact)) return WriteFormatted(value, out);
  // The product lies within a thousandth of the integer, so adding a half and truncating is exact.
  const auto cents = static_cast<std::uint64_t>(magnitude * 100 + 0.5);
  // A negative figure that rounds to zero is written "0.00", as its text has no "-0".
  return WriteCents(cents, std::signbit(rounded) && cents != 0, true, out);
}

void AppendMoney(std::string& text, std::int64_t cents, bool grouped) {
  // The magnitude through unsigned arithmetic, so that the most negative value has one too.
  const bool negative = cents < 0;
  const std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
  char written[kMoneyTextCapacity];
  text.append(written, static_cast<std::size_t>(WriteCents(magnitude, negative, grouped, written)));
}
