/*
 * Writes through a 20-character stack buffer that fits every int64_t, so to_chars cannot fail.
 */
#include "convert/decimal_text.h"

#include <charconv>
#include <iterator>

std::string DecimalText(std::int64_t value) {
  char digits[20];  // "-9223372036854775808"
  char* end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
  return std::string(std::begin(digits), end);
}
