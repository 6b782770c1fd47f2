// Writes conversion_vectors.txt: decimal texts with the double glibc's strtod reads from them
// (correctly rounded) and the float ToNumber makes of that double, and doubles and floats with
// the texts ToText and FormatNumber give for them, derived from glibc's printf digits as the
// differential test derives them. The file is committed, so that builds without glibc (the
// 32-bit Windows one) check the same expectations. Linux only; the output depends on the seed
// alone.
//
// Usage: convert_vector_generator OUTPUT
#include <bit>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "tests/convert/printed_reference.h"

namespace {

using reference::ReferenceFloat;
using reference::ReferenceFormatNumber;
using reference::ReferenceGeneral;

constexpr std::uint64_t kSeed = 20240917;

// The x87 format (x86-64 Linux): it holds every midpoint between neighbouring doubles (55
// significant bits), and it is the wide format whose double rounding the traps below catch.
static_assert(std::numeric_limits<long double>::digits == 64);

// The exact decimal value, as "d.ddd" (trailing zeros dropped) and the exponent "e-5". Every
// double, and every midpoint between two, has at most 767 significant digits.
struct ExactDecimal {
  std::string mantissa;
  std::string exponent;
  std::string Text() const { return mantissa + exponent; }
};

ExactDecimal Exact(long double value) {
  char text[1000];
  std::snprintf(text, sizeof text, "%.800Le", value);
  const std::string printed(text);
  const std::size_t e = printed.find('e');
  ExactDecimal exact{printed.substr(0, e), printed.substr(e)};
  exact.mantissa.erase(exact.mantissa.find_last_not_of('0') + 1);
  if (exact.mantissa.back() == '.') exact.mantissa.pop_back();
  return exact;
}

std::string Printed(const char* format, int precision, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, precision, value);
  return text;
}

// The value midway between a finite double and the next one away from zero.
long double MidpointAbove(double value) {
  const double next = std::nextafter(value, std::copysign(INFINITY, value));
  return (static_cast<long double>(value) + static_cast<long double>(next)) / 2;
}

// A text a little nearer zero than the exact value (its digits cut short) and one a little
// farther (a 1 appended after some zeros).
std::string JustBelow(const ExactDecimal& exact, std::size_t keptCharacters) {
  return exact.mantissa.substr(0, keptCharacters) + exact.exponent;
}

std::string Zeros(int count) {
  return std::string(static_cast<std::size_t>(count), '0');
}

std::string JustAbove(const ExactDecimal& exact, int zeros) {
  const bool hasPoint = exact.mantissa.find('.') != std::string::npos;
  return exact.mantissa + (hasPoint ? "" : ".") + Zeros(zeros) + "1" + exact.exponent;
}

class Source {
 public:
  std::uint64_t Next() { return random_(); }
  int Between(int low, int high) {
    return low + static_cast<int>(random_() % static_cast<std::uint64_t>(high - low + 1));
  }
  bool OneIn(int n) { return random_() % static_cast<std::uint64_t>(n) == 0; }

  std::string Digits(int count) {
    std::string digits(1, static_cast<char>('1' + random_() % 9));
    for (int i = 1; i < count; ++i) digits += static_cast<char>('0' + random_() % 10);
    return digits;
  }

  std::string Sign() { return OneIn(4) ? "-" : ""; }

  double FiniteBits() {
    double value;
    do value = std::bit_cast<double>(random_());
    while (!std::isfinite(value));
    return value;
  }

  // A double whose binary exponent lies in [low, high], of either sign.
  double Scaled(int low, int high) {
    const double significand = 1 + static_cast<double>(random_() >> 12) * 0x1p-52;
    const double value = std::ldexp(significand, Between(low, high));
    return OneIn(4) ? -value : value;
  }

  double Subnormal() {
    const double value = std::bit_cast<double>(random_() % (std::uint64_t{1} << 52) + 1);
    return OneIn(4) ? -value : value;
  }

  float FloatBits() { return std::bit_cast<float>(static_cast<std::uint32_t>(random_())); }

  float NormalFloat() {
    const auto field = static_cast<std::uint32_t>(Between(1, 253)) << 23;
    return std::bit_cast<float>(field | static_cast<std::uint32_t>(random_() % (1u << 23)));
  }

  float SubnormalFloat() {
    const auto bits = static_cast<std::uint32_t>(random_() % ((1u << 23) - 1)) + 1;
    return std::bit_cast<float>(OneIn(4) ? bits | 0x80000000u : bits);
  }

  // The exponent letter; mostly e, sometimes one of the others the parser takes.
  char ExponentLetter() {
    static constexpr char kLetters[] = {'e', 'e', 'e', 'e', 'e', 'E', 'd', 'D'};
    return kLetters[random_() % sizeof kLetters];
  }

 private:
  std::mt19937_64 random_{kSeed};
};

double Read(const std::string& text) {
  return std::strtod(text.c_str(), nullptr);
}

// --- Decimal texts -------------------------------------------------------------------------

// clang-format off
constexpr const char* kFixedTexts[] = {
    // The forms of the grammar, and where a number stops.
    "0", "-0", "0.0", "-0.0", ".5", "-.5", "5.", "+3", ".", "-", "+", "-.0", "  12abc", "\t42",
    "1e3", "1E+2", "1d3", "1D-3", "2.5e", "2.5e+", "2.5e-x", "12.5.6", "-0e-5",
    // Amounts and familiar fractions.
    "12345.67", "-12345.67", "0.1", "0.2", "0.3", "123.45", "833.33", "8.33", "0.0001", "1e-5",
    "123456.5", "999999.5",
    // Where integers stop being exact in a float and in a double; the largest exact powers.
    "16777217", "16777216.5", "16777218.999", "9007199254740993", "9007199254740995",
    "9007199254740993.0000000001", "1e22", "1e23",
    // The ends of the double range.
    "1.7976931348623157e308", "1.7976931348623158e308", "1.7976931348623159e308", "1e400",
    "-1e400", "2.2250738585072011e-308", "2.2250738585072012e-308", "2.2250738585072014e-308",
    "4.9406564584124654e-324", "4.9e-324", "5e-324", "2.4703282292062327e-324",
    "2.4703282292062328e-324", "3e-324", "1e-323", "1e-400", "-1e-400",
    // The ends of the float range.
    "1e39", "-1e39", "1e-50", "3.4028235e38", "3.4028236e38", "-3.4028236e38",
    "3.40282356779733661637539395458142568448e38", "3.40282356779733661637539395458142568447e38",
    "3.4028235677973366e38", "3.4028235677973365e38", "1.17549435e-38", "1.1754942e-38",
    "1.4e-45", "7e-46", "7.1e-46", "7.006492321624085e-46",
    // Zeros that only place the point, and exponents beyond any arithmetic.
    "000000000000000000000000000001", "0.000000000000000000000000000001",
    "1e0000000000000000000000000000000000005", "0e999999999999999999", "1e-99999999999999999999",
    "1e99999999999999999999", "100000000000000000000000e-23", "0.000000000000000000000001e24",
    "0.000001e+310", "100000e303", "1000000e-330",
};
// clang-format on

// Money as the calculator meets it: up to 11 digits, mostly two decimals.
std::string Amount(Source& source) {
  static constexpr int kDecimals[] = {2, 2, 2, 0, 1, 3};
  std::uint64_t scale = 1;
  for (int i = source.Between(1, 11); i > 0; --i) scale *= 10;
  std::string digits = std::to_string(source.Next() % scale);
  const auto decimals = static_cast<std::size_t>(kDecimals[source.Next() % 6]);
  if (digits.size() <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
  if (decimals > 0) digits.insert(digits.size() - decimals, ".");
  const char* prefix = source.OneIn(16) ? " " : source.OneIn(32) ? "+" : "";
  return prefix + source.Sign() + digits;
}

// Significant digits with the point somewhere among them, or in exponent form.
std::string ManyDigits(Source& source, int count) {
  const std::string digits = source.Digits(count);
  if (source.OneIn(3)) {
    const int point = source.Between(0, count);
    const auto at = static_cast<std::size_t>(point);
    if (point > 0) return source.Sign() + digits.substr(0, at) + "." + digits.substr(at);
    return source.Sign() + "0." + Zeros(source.Between(0, 5)) + digits;
  }
  const int exponent = source.Between(-40, 40);
  return source.Sign() + digits.substr(0, 1) + "." + digits.substr(1) + source.ExponentLetter() +
         std::to_string(exponent);
}

std::string RoundTrip(Source& source, double value) {
  static constexpr int kPrecisions[] = {17, 17, 16, 15, 9, 3};
  return Printed("%.*g", kPrecisions[source.Next() % 6], value);
}

// The exact midpoint above a double (ties to even), just below it and just above it.
void AddHalfways(Source& source, double value, std::vector<std::string>& texts) {
  const ExactDecimal half = Exact(MidpointAbove(value));
  const std::size_t first = half.mantissa[0] == '-' ? 2 : 1;
  texts.push_back(half.Text());
  const std::size_t length = half.mantissa.size();
  if (length > first + 1) {
    const int kept = source.Between(static_cast<int>(std::min(first + 17, length - 1)),
                                    static_cast<int>(length - 1));
    texts.push_back(JustBelow(half, static_cast<std::size_t>(kept)));
  }
  texts.push_back(JustAbove(half, source.Between(0, 30)));
}

// Near a midpoint but rounded to a short text: above or below it by a tiny amount.
std::string NearHalfway(Source& source, double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*Le", source.Between(16, 24), MidpointAbove(value));
  return text;
}

// Past the 800 digits the parser keeps: whether a digit beyond them is nonzero decides.
void AddLongTexts(Source& source, std::vector<std::string>& texts) {
  for (int i = 0; i < 12; ++i) {
    const double value = i % 2 ? source.Subnormal() : source.Scaled(-1022, -1000);
    const ExactDecimal half = Exact(MidpointAbove(value));
    const int zeros = 860 - static_cast<int>(half.mantissa.size());
    texts.push_back(half.mantissa + Zeros(zeros) + half.exponent);
    texts.push_back(JustAbove(half, zeros));
    texts.push_back(JustBelow(half, half.mantissa.size() - 1));
  }
  for (int i = 0; i < 16; ++i) {
    const int count = source.Between(300, 900);
    texts.push_back(source.Sign() + source.Digits(count) + "e" +
                    std::to_string(source.Between(-count - 330, 310 - count)));
  }
  for (int i = 0; i < 10; ++i) {
    texts.push_back(source.Sign() + "0." + Zeros(source.Between(290, 340)) +
                    source.Digits(source.Between(1, 25)));
  }
  for (int i = 0; i < 6; ++i) {
    texts.push_back(Zeros(source.Between(100, 900)) + source.Digits(20) + "." +
                    Zeros(source.Between(100, 900)));
  }
}

// Magnitudes at the ends of the double range: overflow, underflow, subnormal values, and
// exponents with more digits than any arithmetic holds.
void AddExtremes(Source& source, std::vector<std::string>& texts) {
  for (int i = 0; i < 300; ++i) {
    const std::string digits = source.Digits(source.Between(1, 20));
    const int exponent = i % 2 ? source.Between(290, 310) : source.Between(-330, -290);
    texts.push_back(source.Sign() + digits.substr(0, 1) + "." + digits.substr(1) + "e" +
                    std::to_string(exponent));
  }
  for (int i = 0; i < 150; ++i) texts.push_back(RoundTrip(source, source.Subnormal()));
  for (int i = 0; i < 100; ++i) texts.push_back(NearHalfway(source, source.Subnormal()));
  for (int i = 0; i < 40; ++i) {
    texts.push_back(source.Sign() + source.Digits(source.Between(1, 5)) + "e" +
                    (source.OneIn(2) ? "-" : "+") + source.Digits(source.Between(4, 30)));
  }
  const ExactDecimal overflow = Exact(0x1p1024L - 0x1p970L);  // midway above the largest double
  texts.push_back(overflow.Text());
  texts.push_back(JustBelow(overflow, 60));
  texts.push_back(JustAbove(overflow, 10));
}

// Texts that reach a float through a double: midpoints between floats (exact doubles, ties to
// even), texts a hair above such a midpoint that the double still rounds onto it, and the float
// overflow and subnormal range.
void AddFloatCases(Source& source, std::vector<std::string>& texts) {
  for (int i = 0; i < 150; ++i) {
    const float value = i % 5 ? source.NormalFloat() : source.SubnormalFloat();
    const double next = std::nextafter(value, std::copysign(INFINITY, value));
    const ExactDecimal half = Exact((static_cast<double>(value) + next) / 2);
    texts.push_back(half.Text());
    texts.push_back(JustAbove(half, source.Between(8, 20)));
    char text[64];
    std::snprintf(text, sizeof text, "%.*e", source.Between(8, 16), (value + next) / 2);
    texts.push_back(text);
  }
  for (int i = 0; i < 60; ++i) {
    texts.push_back("3.402823" + source.Digits(source.Between(1, 12)) + "e38");
  }
  for (int i = 0; i < 60; ++i) {
    texts.push_back(Printed("%.*g", source.Between(2, 9), source.SubnormalFloat()));
  }
}

// Short texts whose digits and power of ten are both exact doubles, chosen where the quotient
// or product formed with a 64-bit significand and then rounded to double misses the nearest
// double: the trap of a one-step conversion on an x87 unit. Dividing by 10, 100 or 1000 never
// springs it (the binary fractions of n/25 and n/125 have no run of ten zeros), so amounts with
// up to three decimals are safe and the traps come from the other exponents up to 22.
void AddDoubleRoundingTraps(Source& source, std::vector<std::string>& texts) {
  constexpr std::uint64_t kExactDigits = std::uint64_t{1} << 53;
  int found = 0;
  for (int tries = 0; found < 300 && tries < 10'000'000; ++tries) {
    const std::string digits = source.Digits(source.Between(1, 16));
    const std::uint64_t value = std::stoull(digits);
    const int exponent = source.Between(-22, 22);
    if (value > kExactDigits || exponent == 0) continue;
    long double scale = 1;
    for (int i = 0; i < std::abs(exponent); ++i) scale *= 10;
    const volatile long double wide = exponent < 0 ? value / scale : value * scale;
    const std::string text = digits + "e" + std::to_string(exponent);
    if (static_cast<double>(wide) == Read(text)) continue;
    const int count = static_cast<int>(digits.size());
    if (exponent < 0 && -exponent < count) {  // as a plain decimal: 12345.6789
      const auto point = static_cast<std::size_t>(count + exponent);
      texts.push_back(source.Sign() + digits.substr(0, point) + "." + digits.substr(point));
    } else {
      texts.push_back(source.Sign() + text);
    }
    ++found;
  }
}

std::vector<std::string> DecimalTexts(Source& source) {
  std::vector<std::string> texts(std::begin(kFixedTexts), std::end(kFixedTexts));
  for (int i = 0; i < 700; ++i) texts.push_back(Amount(source));
  for (int i = 0; i < 900; ++i) texts.push_back(ManyDigits(source, source.Between(15, 19)));
  for (int i = 0; i < 200; ++i) texts.push_back(ManyDigits(source, source.Between(20, 40)));
  for (int i = 0; i < 400; ++i) texts.push_back(RoundTrip(source, source.FiniteBits()));
  for (int i = 0; i < 300; ++i) {
    AddHalfways(source, i % 20 ? source.Scaled(-200, 200) : source.Scaled(-1022, 1022), texts);
  }
  for (int i = 0; i < 200; ++i) texts.push_back(NearHalfway(source, source.Scaled(-200, 200)));
  AddDoubleRoundingTraps(source, texts);
  AddLongTexts(source, texts);
  AddExtremes(source, texts);
  AddFloatCases(source, texts);
  return texts;
}

// --- Doubles -------------------------------------------------------------------------------

// A decimal on or next to a cut after p significant digits; its double is the nearest to it.
double NearTie(Source& source, int p, int exponent) {
  static constexpr const char* kTails[] = {"5", "49999999", "50000001", "4999999999999999",
                                           "5000000000000001"};
  const double value =
      Read(source.Digits(p) + kTails[source.Next() % 5] + "e" + std::to_string(exponent));
  return source.OneIn(2) ? value : -value;
}

// An integer of p + 1 digits ending in 5, exact in a double, scaled by a power of two.
double ExactTie(Source& source, int p) {
  return std::ldexp(Read(source.Digits(p) + "5"), source.Between(-4, 4));
}

double Money(Source& source) {
  const double cents = static_cast<double>(source.Next() % 100000000000);
  const double value = cents / (source.OneIn(2) ? 100 : 1000);
  return source.OneIn(4) ? -value : value;
}

// On or next to the cut of two decimals, where the nudge of 1e-12 decides.
double TwoDecimalTie(Source& source) {
  static constexpr const char* kTails[] = {"5", "49999999999", "4999999999995", "50000001",
                                           "4999999"};
  const std::string whole = source.OneIn(8) ? "0" : source.Digits(source.Between(1, 12));
  const std::string cents =
      std::to_string(source.Between(0, 9)) + std::to_string(source.Between(0, 9));
  const double value = Read(whole + "." + cents + kTails[source.Next() % 5]);
  return source.OneIn(4) ? -value : value;
}

// clang-format off
const double kFixedDoubles[] = {
    0.0, -0.0, 9, 8333.333333333334, 0.1 + 0.2, 1e12, 1e13, 1e15,  // the general form's cases
    123456789012345, 10000000000005, 9999999999999.5, 1e100,        // carries and exponents
    1e-5, 0.0001, 0.00009999999999999995, -1e-300,                  // the small end
    5e-324, -5e-324, 2.2250738585072014e-308, DBL_MAX, -DBL_MAX,    // the range's ends
    1e307, INFINITY, -INFINITY,                                     // beyond two decimals
    8333.333, 660, 107920, 1234567.891, 999.995, -1234.5, -999,     // money figures
    -1000, 0.004, -0.004, 123456789012.345,
    1.005, 2.675, 0.125, 0.0065, 1234.5678, 2.4999999999995,        // where the nudge decides
    16383.995, 16384.005,                                           // and where it stops
};
// clang-format on

// Quiet NaNs only: passed as a double, a signalling NaN may be quieted by the x87 unit on the
// way; the calling-form tests cover those.
const std::uint64_t kNaNBits[] = {0xFFF8000000000000u, 0x7FF8000000000000u, 0xFFF8000000000001u,
                                  0x7FFFFFFFFFFFFFFFu};

std::vector<double> Doubles(Source& source) {
  std::vector<double> values(std::begin(kFixedDoubles), std::end(kFixedDoubles));
  for (const std::uint64_t bits : kNaNBits) values.push_back(std::bit_cast<double>(bits));
  for (int i = 0; i < 700; ++i) values.push_back(source.FiniteBits());
  for (int i = 0; i < 700; ++i) values.push_back(NearTie(source, 13, source.Between(-300, 300)));
  for (int i = 0; i < 400; ++i) values.push_back(ExactTie(source, 13));
  for (int i = 0; i < 800; ++i) values.push_back(Money(source));
  for (int i = 0; i < 700; ++i) values.push_back(TwoDecimalTie(source));
  for (int i = 0; i < 300; ++i) {
    values.push_back(NearTie(source, source.Between(1, 16), source.Between(-30, 30)));
  }
  for (int i = 0; i < 100; ++i) values.push_back(source.Subnormal());
  return values;
}

// --- Floats --------------------------------------------------------------------------------

// clang-format off
const float kFixedFloats[] = {
    833.33f, 8.33f, 0.1f, 0.0001f, 1e-5f, -8.33f, 1234567.0f, 16777217.0f,  // plain cases
    123456.5f, 999999.5f, 123455.5f, 100000.5f, 0.5f,                       // ties away from zero
    99999.95f, 0.999999f, 9.999995f, 999999.4f, 1e6f,                       // carries
    0.0f, -0.0f, INFINITY, -INFINITY, NAN, -NAN,                            // special values
    FLT_MAX, -FLT_MAX, FLT_MIN, 1e-38f, 9.99999e-39f, 1.00001e-38f,         // the range's ends
    5e-39f, 1e-40f,                                                         // subnormal values
};
// clang-format on

std::vector<float> Floats(Source& source) {
  std::vector<float> values(std::begin(kFixedFloats), std::end(kFixedFloats));
  for (std::uint32_t bits = 1; bits <= 40; ++bits) values.push_back(std::bit_cast<float>(bits));
  for (int i = 0; i < 900; ++i) values.push_back(source.FloatBits());
  for (int i = 0; i < 700; ++i) {
    values.push_back(static_cast<float>(NearTie(source, 6, source.Between(-38, 38))));
  }
  for (int i = 0; i < 700; ++i) {
    const auto tie = static_cast<float>(ExactTie(source, 6));
    values.push_back(source.OneIn(2) ? tie
                                     : std::nextafter(tie, source.OneIn(2) ? 0.0f : INFINITY));
  }
  for (int i = 0; i < 500; ++i) values.push_back(static_cast<float>(Money(source)));
  for (int i = 0; i < 300; ++i) {
    const float half = static_cast<float>(source.Between(100000, 999999)) + 0.5f;
    values.push_back(source.OneIn(4) ? -half : half);
  }
  for (int i = 0; i < 300; ++i) values.push_back(source.SubnormalFloat());
  // Around 1e-38, where the six-digit rounding changes its scale.
  for (int i = 0; i < 60; ++i) {
    values.push_back(static_cast<float>(Read("9.99" + source.Digits(4) + "e-39")));
    values.push_back(static_cast<float>(Read("1.00" + source.Digits(4) + "e-38")));
  }
  return values;
}

// --- Output --------------------------------------------------------------------------------

std::string Hex(std::uint64_t bits, int width) {
  char text[24];
  std::snprintf(text, sizeof text, "%0*llx", width, static_cast<unsigned long long>(bits));
  return text;
}

// The float nearest to a double; from halfway between the largest float and 2^128 on, infinity.
float NearestFloat(double value) {
  if (std::fabs(value) >= 0x1.ffffffp127) return std::copysign(INFINITY, static_cast<float>(value));
  return static_cast<float>(value);
}

std::string TextLine(const std::string& text) {
  std::string reading = text;
  for (char& c : reading) {
    if (c == 'd' || c == 'D') c = 'e';
  }
  const double value = Read(reading);
  return "N " + Hex(std::bit_cast<std::uint64_t>(value), 16) + " " +
         Hex(std::bit_cast<std::uint32_t>(NearestFloat(value)), 8) + " " + text;
}

std::string DoubleLine(double value) {
  return "D " + Hex(std::bit_cast<std::uint64_t>(value), 16) + " " + ReferenceGeneral(value, 13) +
         " " + ReferenceFormatNumber(value);
}

std::string FloatLine(float value) {
  return "F " + Hex(std::bit_cast<std::uint32_t>(value), 8) + " " + ReferenceFloat(value);
}

constexpr const char* kHeader =
    "# Conversion vectors, checked by convert_vector_tests in every build (the 32-bit Windows\n"
    "# one included). Written by convert_vector_generator (generate_vectors.cpp) from glibc on\n"
    "# Linux, seed %llu: the doubles of glibc's strtod in the C locale (d and D read as e), the\n"
    "# texts from the exact digits of glibc's printf. Regenerate in a Linux build:\n"
    "#   cmake --build BUILD --target convert_vector_generator\n"
    "#   BUILD/tests/convert/vectors/convert_vector_generator "
    "tests/convert/vectors/conversion_vectors.txt\n"
    "# Lines (fields separated by one space; bits in hexadecimal):\n"
    "#   N <double bits> <float bits> <text>   the text (to the line's end) read as the nearest\n"
    "#                                         double, and that double rounded to a float\n"
    "#   D <double bits> <ToText> <FormatNumber with 2 decimals and grouping>\n"
    "#   F <float bits> <ToText>\n"
    "# %zu texts, %zu doubles, %zu floats.\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
    return 2;
  }
  std::setlocale(LC_ALL, "C");
  Source source;
  const std::vector<std::string> texts = DecimalTexts(source);
  const std::vector<double> doubles = Doubles(source);
  const std::vector<float> floats = Floats(source);

  std::FILE* out = std::fopen(argv[1], "w");
  if (out == nullptr) {
    std::perror(argv[1]);
    return 1;
  }
  std::fprintf(out, kHeader, static_cast<unsigned long long>(kSeed), texts.size(), doubles.size(),
               floats.size());
  for (const auto& text : texts) std::fprintf(out, "%s\n", TextLine(text).c_str());
  for (const double value : doubles) std::fprintf(out, "%s\n", DoubleLine(value).c_str());
  for (const float value : floats) std::fprintf(out, "%s\n", FloatLine(value).c_str());
  return std::fclose(out) == 0 ? 0 : 1;
}
