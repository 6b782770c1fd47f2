/*
 * Turns UTF-8 text into CP936 bytes, one code point at a time. The decoder moves the caller's
 * position forward, so the loop has no step of its own. Text that cannot be converted throws with
 * the whole input quoted, so no partial result is returned.
 */
#include "tests/support/cp936.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "tests/support/cp936_table.h"

namespace {

[[noreturn]] void Refuse(std::string_view utf8, const char* why) {
  throw std::invalid_argument("Cp936(\"" + std::string(utf8) + "\"): " + why);
}

// The code point starting at `at`, which is advanced past it.
char32_t NextCodePoint(std::string_view utf8, std::size_t& at) {
  const auto lead = static_cast<std::uint8_t>(utf8[at++]);
  if (lead < 0x80) return lead;
  const int trailing = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  if (trailing == 0 || utf8.size() - at < static_cast<std::size_t>(trailing)) {
    Refuse(utf8, "not UTF-8");
  }
  // Keeps the lead byte's payload: five, four or three bits for one, two or three trailing bytes.
  // E8 AF B7 gives 8, then 0x22F, then 0x8BF7.
  char32_t codePoint = lead & (0x3Fu >> trailing);
  for (int i = 0; i < trailing; ++i) {
    const auto next = static_cast<std::uint8_t>(utf8[at++]);
    if ((next & 0xC0) != 0x80) Refuse(utf8, "not UTF-8");
    codePoint = (codePoint << 6) | (next & 0x3Fu);
  }
  return codePoint;
}

}  // namespace

std::string Cp936(std::string_view utf8) {
  std::string bytes;
  for (std::size_t at = 0; at < utf8.size();) {
    const char32_t codePoint = NextCodePoint(utf8, at);
    if (codePoint < 0x80) {
      bytes += static_cast<char>(codePoint);
      continue;
    }
    // The binary search needs the rows in ascending order of codePoint.
    const auto row =
        std::lower_bound(kCp936Rows.begin(), kCp936Rows.end(), codePoint,
                         [](const Cp936Row& r, char32_t wanted) { return r.codePoint < wanted; });
    if (row == kCp936Rows.end() || row->codePoint != codePoint) {
      Refuse(utf8, "a character missing from tests/support/cp936_table.h");
    }
    bytes += row->bytes;
  }
  return bytes;
}
