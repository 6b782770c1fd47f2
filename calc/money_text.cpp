#include "calc/money_text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "convert/block_heap.h"
#include "convert/fixed_format.h"

namespace {

int WriteFormatted(double value, char* out) {
  char* text = FormatFixed(value, true, 2, true);
  // At most 13 digits, sign, point, exponent and separators: far below the capacity.
  const std::size_t length = std::min(std::strlen(text), kMoneyTextCapacity - 1);
  std::memcpy(out, text, length);
  out[length] = '\0';
  ReleaseBlock(text);
  return static_cast<int>(length);
}

}  // namespace

int WriteMoneyText(double value, char* out) {
  const int length = WriteFixedUnits(value, 2, true, out);
  return length >= 0 ? length : WriteFormatted(value, out);
}

void AppendMoney(std::string& text, std::int64_t cents, bool grouped) {
  // The magnitude through unsigned arithmetic, so that the most negative value has one too.
  const bool negative = cents < 0;
  const std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
  char written[kUnitsTextCapacity];
  text.append(written,
              static_cast<std::size_t>(WriteUnitsText(magnitude, negative, 2, grouped, written)));
}
