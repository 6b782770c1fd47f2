// Scanners for the number at the start of a text: the decimal form (sign, digits, point,
// exponent) that ToNumber reads, and the plain integer form that ToInteger reads. Both read
// through a byte source (text_readers.h; taken by value, so that it lives in registers), take
// every byte at most once, and stop at the first byte that does not fit: nothing after it is
// looked at. They are written as straight code, one loop per run of digits, since a number is
// read at every keystroke and nearly every byte of it is a digit.
#pragma once

#include <cstdint>

// Significant digits kept exactly. Past them only whether a dropped digit was nonzero matters:
// a halfway point between two doubles has at most 767 significant digits, so a kept prefix of
// 800 digits followed by a sticky 1 rounds exactly as the full digit string does.
inline constexpr int kKeptDigits = 800;

// The first significant digits are kept as an integer (below 10^19, so it fits 64 bits); only
// the digits after them are stored one by one.
inline constexpr int kLeadingDigits = 19;

struct ScannedDecimal {
  bool negative = false;
  bool hasDigits = false;          // a sign or point without any digit is the number 0, unsigned
  int count = 0;                   // significant digits, without leading zeros
  std::int64_t exponent = 0;       // the number is the digits × 10^exponent
  std::uint64_t leadingValue = 0;  // the first kLeadingDigits digits (all, when fewer)
  char laterDigits[kKeptDigits + 1 - kLeadingDigits];  // the digits after those
};

namespace decimal_scan {

// Tab to carriage return and the space, as one bit each: one test where a number starts with a
// digit, as nearly every one does.
inline bool IsWhite(unsigned char c) {
  constexpr std::uint64_t kWhite = (std::uint64_t{1} << ' ') | (std::uint64_t{0x1F} << '\t');
  return c <= ' ' && ((kWhite >> c) & 1) != 0;
}

inline bool IsDigit(unsigned char c) {
  return static_cast<unsigned char>(c - '0') < 10;
}

inline bool IsExponentLetter(unsigned char c) {
  return c == 'e' || c == 'E' || c == 'd' || c == 'D';
}

// An exponent this large already puts every kept digit string far outside the double range;
// capping it keeps the arithmetic in 64 bits however many exponent digits follow.
inline constexpr std::int64_t kExponentCap = 1'000'000'000'000'000;

// The running totals of the digits, kept apart from the digit store so that they stay in
// registers while a run of digits is read.
struct Mantissa {
  int count = 0;
  std::int64_t exponent = 0;
  std::uint64_t leadingValue = 0;
  bool droppedNonzero = false;
};

// A digit past the leading ones: stored while there is room, else only whether it was nonzero.
inline void AddLaterDigit(Mantissa& mantissa, char* laterDigits, char digit, bool inFraction) {
  if (mantissa.count < kKeptDigits) {
    laterDigits[mantissa.count++ - kLeadingDigits] = digit;
    if (inFraction) --mantissa.exponent;
  } else {
    if (!inFraction) ++mantissa.exponent;
    mantissa.droppedNonzero = mantissa.droppedNonzero || digit != '0';
  }
}

// A run of digits before or after the point, from its first byte c; returns the byte after it.
// Leading zeros only place the point; the first kLeadingDigits digits go into one integer, those
// in plain ASCII straight from the text (the reader's TakeDigits), which is where nearly every
// number ends.
// Always inlined, as is ReadExponent: the reader then stays in registers through the whole scan.
template <class Reader>
[[gnu::always_inline]] inline unsigned char ReadDigits(Reader& reader, unsigned char c,
                                                       Mantissa& mantissa, char* laterDigits,
                                                       bool inFraction) {
  if (mantissa.count == 0) {
    for (; c == '0'; c = reader.Next()) {
      if (inFraction) --mantissa.exponent;
    }
  }
  for (; mantissa.count < kLeadingDigits && IsDigit(c); c = reader.Next()) {
    mantissa.leadingValue = mantissa.leadingValue * 10 + static_cast<unsigned>(c - '0');
    const int taken =
        1 + reader.TakeDigits(mantissa.leadingValue, kLeadingDigits - 1 - mantissa.count);
    mantissa.count += taken;
    if (inFraction) mantissa.exponent -= taken;
  }
  for (; IsDigit(c); c = reader.Next()) {
    AddLaterDigit(mantissa, laterDigits, static_cast<char>(c), inFraction);
  }
  return c;
}

// The exponent after its letter: an optional sign and digits. A letter or sign without a digit
// after it leaves the exponent as it was, and nothing after it is part of the number anyway.
template <class Reader>
[[gnu::always_inline]] inline void ReadExponent(Reader& reader, Mantissa& mantissa) {
  unsigned char c = reader.Next();
  const bool negative = c == '-';
  if (c == '+' || c == '-') c = reader.Next();
  std::int64_t exponent = 0;
  for (; IsDigit(c); c = reader.Next()) {
    if (exponent < kExponentCap) exponent = exponent * 10 + (c - '0');
  }
  mantissa.exponent += negative ? -exponent : exponent;
}

// Moves the totals into the number; a dropped nonzero digit leaves its trace as a last digit 1.
inline void FinishMantissa(ScannedDecimal& number, Mantissa mantissa) {
  if (mantissa.droppedNonzero) {
    number.laterDigits[mantissa.count++ - kLeadingDigits] = '1';
    --mantissa.exponent;
  }
  number.count = mantissa.count;
  number.exponent = mantissa.exponent;
  number.leadingValue = mantissa.leadingValue;
}

}  // namespace decimal_scan

// White space, an optional sign, digits with an optional point among or before them, and an
// exponent only after a digit: "  -12.5e-3", "-.5", "5.". A sign or point without any digit is
// the number 0.
template <class Reader>
ScannedDecimal ScanDecimal(Reader reader) {
  using namespace decimal_scan;
  ScannedDecimal number;
  Mantissa mantissa;
  unsigned char c = reader.Next();
  while (IsWhite(c)) c = reader.Next();
  if (c == '+' || c == '-') {
    number.negative = c == '-';
    c = reader.Next();
  }
  number.hasDigits = IsDigit(c);
  c = ReadDigits(reader, c, mantissa, number.laterDigits, false);
  if (c == '.') {
    c = reader.Next();
    number.hasDigits = number.hasDigits || IsDigit(c);
    c = ReadDigits(reader, c, mantissa, number.laterDigits, true);
  }
  if (number.hasDigits && IsExponentLetter(c)) ReadExponent(reader, mantissa);
  FinishMantissa(number, mantissa);
  return number;
}

// Digits after an optional sign, in 32-bit arithmetic that wraps (no saturation).
template <class Reader>
std::int32_t ScanInteger(Reader reader) {
  using namespace decimal_scan;
  unsigned char c = reader.Next();
  while (IsWhite(c)) c = reader.Next();
  const bool negative = c == '-';
  if (c == '+' || c == '-') c = reader.Next();
  std::uint32_t total = 0;
  for (; IsDigit(c); c = reader.Next()) total = total * 10u + (c - '0');
  return static_cast<std::int32_t>(negative ? 0u - total : total);
}
