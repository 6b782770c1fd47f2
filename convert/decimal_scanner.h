// Scanners for the number at the start of a text: the decimal form (sign, digits, point,
// exponent) that ToNumber reads, and the plain integer form that ToInteger reads. Both read
// through a byte source (text_readers.h; taken by value, so that it lives in registers), take
// every byte at most once, and stop at the first byte that does not fit: nothing after it is
// looked at.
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

// One state per position in "  -12.5e-3"; the example shows what has been read on entering it.
enum State : std::uint8_t {
  kLeading,         // "  "       white space before the number
  kSign,            // "  -"      a sign, no digit yet
  kInteger,         // "  -12"    digits before any point
  kLonePoint,       // "  -."     a point with no digit before it
  kFraction,        // "  -12."   a point after digits, or digits after a point
  kExponentMark,    // "  -12.5e" e, E, d or D; not yet part of the number
  kExponentSign,    // "  -12.5e-" still not part of the number
  kExponentDigits,  // "  -12.5e-3" the exponent now counts
  kStop,
};

enum CharClass : std::uint8_t { kWhite, kSignChar, kDigit, kPoint, kExponentLetter, kOther };

// clang-format off
inline constexpr State kTransitions[kStop][6] = {
  //                    white     sign           digit            point       e E d D        other
  /* kLeading */        {kLeading, kSign,         kInteger,        kLonePoint, kStop,         kStop},
  /* kSign */           {kStop,    kStop,         kInteger,        kLonePoint, kStop,         kStop},
  /* kInteger */        {kStop,    kStop,         kInteger,        kFraction,  kExponentMark, kStop},
  /* kLonePoint */      {kStop,    kStop,         kFraction,       kStop,      kStop,         kStop},
  /* kFraction */       {kStop,    kStop,         kFraction,       kStop,      kExponentMark, kStop},
  /* kExponentMark */   {kStop,    kExponentSign, kExponentDigits, kStop,      kStop,         kStop},
  /* kExponentSign */   {kStop,    kStop,         kExponentDigits, kStop,      kStop,         kStop},
  /* kExponentDigits */ {kStop,    kStop,         kExponentDigits, kStop,      kStop,         kStop},
};
// clang-format on

constexpr CharClass ClassOfByte(unsigned char c) {
  switch (c) {
    case ' ':
    case '\t':
    case '\n':
    case '\v':
    case '\f':
    case '\r':
      return kWhite;
    case '+':
    case '-':
      return kSignChar;
    case '.':
      return kPoint;
    case 'e':
    case 'E':
    case 'd':
    case 'D':
      return kExponentLetter;
    default:
      return c >= '0' && c <= '9' ? kDigit : kOther;
  }
}

struct CharClassTable {
  CharClass of[256];
};

constexpr CharClassTable MakeCharClassTable() {
  CharClassTable table{};
  for (int c = 0; c < 256; ++c) table.of[c] = ClassOfByte(static_cast<unsigned char>(c));
  return table;
}

inline constexpr CharClassTable kCharClasses = MakeCharClassTable();

inline CharClass ClassOf(unsigned char c) {
  return kCharClasses.of[c];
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

inline void AddMantissaDigit(Mantissa& mantissa, char* laterDigits, char digit, bool inFraction) {
  if (mantissa.count == 0 && digit == '0') {
    if (inFraction) --mantissa.exponent;  // a leading zero only places the point
  } else if (mantissa.count < kLeadingDigits) {
    mantissa.leadingValue = mantissa.leadingValue * 10 + static_cast<unsigned>(digit - '0');
    ++mantissa.count;
    if (inFraction) --mantissa.exponent;
  } else if (mantissa.count < kKeptDigits) {
    laterDigits[mantissa.count++ - kLeadingDigits] = digit;
    if (inFraction) --mantissa.exponent;
  } else {
    if (!inFraction) ++mantissa.exponent;
    mantissa.droppedNonzero = mantissa.droppedNonzero || digit != '0';
  }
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

template <class Reader>
ScannedDecimal ScanDecimal(Reader reader) {
  using namespace decimal_scan;
  ScannedDecimal number;
  Mantissa mantissa;
  bool exponentNegative = false;
  std::int64_t explicitExponent = 0;
  State state = kLeading;
  unsigned char c = reader.Next();
  for (;;) {
    const CharClass charClass = ClassOf(c);
    const State next = kTransitions[state][charClass];
    if (next == kStop) break;
    state = next;
    if (charClass != kDigit) {
      if (charClass == kSignChar) (state == kSign ? number.negative : exponentNegative) = c == '-';
      c = reader.Next();
    } else if (state == kExponentDigits) {
      do {
        if (explicitExponent < kExponentCap) explicitExponent = explicitExponent * 10 + (c - '0');
        c = reader.Next();
      } while (ClassOf(c) == kDigit);
    } else {
      // A run of digits stays in its state: take it whole.
      const bool inFraction = state == kFraction;
      number.hasDigits = true;
      do {
        AddMantissaDigit(mantissa, number.laterDigits, static_cast<char>(c), inFraction);
        c = reader.Next();
      } while (ClassOf(c) == kDigit);
    }
  }
  mantissa.exponent += exponentNegative ? -explicitExponent : explicitExponent;
  FinishMantissa(number, mantissa);
  return number;
}

// Digits after an optional sign, in 32-bit arithmetic that wraps (no saturation).
template <class Reader>
std::int32_t ScanInteger(Reader reader) {
  using namespace decimal_scan;
  unsigned char c = reader.Next();
  while (ClassOf(c) == kWhite) c = reader.Next();
  const bool negative = c == '-';
  if (ClassOf(c) == kSignChar) c = reader.Next();
  std::uint32_t total = 0;
  for (; c >= '0' && c <= '9'; c = reader.Next()) total = total * 10u + (c - '0');
  return static_cast<std::int32_t>(negative ? 0u - total : total);
}
