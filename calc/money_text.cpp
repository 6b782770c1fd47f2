#include "calc/money_text.h"

#include <charconv>
#include <cstdint>
#include <string>

namespace {

constexpr std::uint64_t kCentsPerYuan = 100;
constexpr std::size_t kGroupSize = 3;

}  // namespace

void AppendMoney(std::string& text, std::int64_t cents, bool grouped) {
  // The magnitude through unsigned arithmetic, so that the most negative value has one too.
  const bool negative = cents < 0;
  const std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
  char digits[24];
  const std::to_chars_result written =
      std::to_chars(digits, digits + sizeof digits, magnitude / kCentsPerYuan);
  const auto length = static_cast<std::size_t>(written.ptr - digits);

  if (negative) text += '-';
  for (std::size_t i = 0; i < length; ++i) {
    if (grouped && i != 0 && (length - i) % kGroupSize == 0) text += ',';
    text += digits[i];
  }
  const auto fraction = static_cast<char>(magnitude % kCentsPerYuan);
  text += '.';
  text += static_cast<char>('0' + fraction / 10);
  text += static_cast<char>('0' + fraction % 10);
}
