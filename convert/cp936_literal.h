// The program's texts written as readable UTF-8 and held as the CP936 bytes it shows:
// "请输入透支金额"_cp936 is the zero-terminated "\xC7\xEB\xCA\xE4...", converted at compile time,
// so a text the table cannot write fails to compile rather than showing wrong bytes. Cp936() is
// the same conversion as a constexpr function, for texts built from pieces (the tests' expected
// summaries).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

#include "convert/cp936_table.h"

namespace cp936_detail {

// The code point starting at `at`, which is advanced past it.
constexpr char32_t NextCodePoint(std::string_view utf8, std::size_t& at) {
  const auto lead = static_cast<std::uint8_t>(utf8[at++]);
  if (lead < 0x80) return lead;
  const int trailing = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  if (trailing == 0 || utf8.size() - at < static_cast<std::size_t>(trailing)) {
    throw std::invalid_argument("Cp936: not UTF-8");
  }
  char32_t codePoint = lead & (0x3Fu >> trailing);
  for (int i = 0; i < trailing; ++i) {
    const auto next = static_cast<std::uint8_t>(utf8[at++]);
    if ((next & 0xC0) != 0x80) throw std::invalid_argument("Cp936: not UTF-8");
    codePoint = (codePoint << 6) | (next & 0x3Fu);
  }
  return codePoint;
}

// Writes the CP936 bytes of the text to `out` unless it is null, and returns how many there are.
// A plain buffer rather than a std::string keeps the literal's conversion a constant expression
// for every compiler we build with (clang 14 cannot evaluate libstdc++'s std::string at compile
// time).
constexpr std::size_t WriteCp936(std::string_view utf8, char* out) {
  std::size_t written = 0;
  const auto put = [&](char byte) {
    if (out != nullptr) out[written] = byte;
    ++written;
  };
  for (std::size_t at = 0; at < utf8.size();) {
    const char32_t codePoint = NextCodePoint(utf8, at);
    if (codePoint < 0x80) {
      put(static_cast<char>(codePoint));
      continue;
    }
    const auto row =
        std::lower_bound(std::begin(kCp936Rows), std::end(kCp936Rows), codePoint,
                         [](const Cp936Row& r, char32_t wanted) { return r.codePoint < wanted; });
    if (row == std::end(kCp936Rows) || row->codePoint != codePoint) {
      throw std::invalid_argument("Cp936: a character missing from convert/cp936_table.h");
    }
    for (const char* byte = row->bytes; *byte != 0; ++byte) put(*byte);
  }
  return written;
}

// A UTF-8 string literal as a template argument.
template <std::size_t size>
struct Utf8Literal {
  char text[size];
  constexpr Utf8Literal(const char (&literal)[size]) { std::copy_n(literal, size, text); }
  constexpr std::string_view View() const { return {text, size - 1}; }
};

// The CP936 bytes of a literal in an array of static storage, zero-terminated.
template <Utf8Literal utf8>
struct Cp936Bytes {
  static constexpr std::size_t kLength = WriteCp936(utf8.View(), nullptr);
  struct Text {
    char bytes[kLength + 1];
  };
  static constexpr Text kText = [] {
    Text text{};
    WriteCp936(utf8.View(), text.bytes);
    return text;
  }();
};

}  // namespace cp936_detail

// ASCII passes through unchanged; every other character comes from convert/cp936_table.h.
// Throws std::invalid_argument (at compile time: fails to compile) for a character the table
// lacks or for bytes that are not UTF-8.
constexpr std::string Cp936(std::string_view utf8) {
  std::string bytes(cp936_detail::WriteCp936(utf8, nullptr), '\0');
  cp936_detail::WriteCp936(utf8, bytes.data());
  return bytes;
}

// The text as an array of static storage (its size is the length and the zero), so it serves
// where a string literal would: as a pointer, or as an array whose size is known at compile time.
template <cp936_detail::Utf8Literal utf8>
constexpr const auto& operator""_cp936() {
  return cp936_detail::Cp936Bytes<utf8>::kText.bytes;
}
