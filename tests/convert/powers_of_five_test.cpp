// The table of 128-bit powers of five against an exact computation: 5^q (or 2^n / 5^-q) in plain
// big integers, scaled into [2^127, 2^128) and cut, and the binary exponent that goes with it.
#include "convert/powers_of_five.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// A nonnegative integer as 32-bit limbs, lowest first: only what the check needs.
using Big = std::vector<std::uint32_t>;

Big FromSmall(std::uint32_t value) {
  return Big{value};
}

void Trim(Big& a) {
  while (a.size() > 1 && a.back() == 0) a.pop_back();
}

Big Times(const Big& a, std::uint32_t factor) {
  Big product;
  std::uint64_t carry = 0;
  for (std::uint32_t limb : a) {
    const std::uint64_t sum = std::uint64_t{limb} * factor + carry;
    product.push_back(static_cast<std::uint32_t>(sum));
    carry = sum >> 32;
  }
  if (carry != 0) product.push_back(static_cast<std::uint32_t>(carry));
  return product;
}

int BitLength(const Big& a) {
  int bits = static_cast<int>(a.size() - 1) * 32;
  for (std::uint32_t top = a.back(); top != 0; top >>= 1) ++bits;
  return bits;
}

bool Bit(const Big& a, int n) {
  const auto limb = static_cast<std::size_t>(n / 32);
  return limb < a.size() && ((a[limb] >> (n % 32)) & 1) != 0;
}

// a × 2^shift (shift >= 0) or a / 2^-shift cut, as limbs.
Big Shifted(const Big& a, int shift) {
  const int length = BitLength(a) + shift;
  Big result(static_cast<std::size_t>(length / 32 + 1), 0);
  for (int n = 0; n < length; ++n) {
    if (n - shift >= 0 && Bit(a, n - shift))
      result[static_cast<std::size_t>(n / 32)] |= 1u << (n % 32);
  }
  Trim(result);
  return result;
}

bool AtLeast(const Big& a, const Big& b) {
  if (a.size() != b.size()) return a.size() > b.size();
  for (std::size_t i = a.size(); i-- > 0;) {
    if (a[i] != b[i]) return a[i] > b[i];
  }
  return true;
}

Big Minus(const Big& a, const Big& b) {
  Big difference(a.size(), 0);
  std::int64_t borrow = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const std::int64_t limb = std::int64_t{a[i]} - (i < b.size() ? b[i] : 0) - borrow;
    borrow = limb < 0 ? 1 : 0;
    difference[i] = static_cast<std::uint32_t>(limb + (borrow << 32));
  }
  Trim(difference);
  return difference;
}

// floor(2^n / d), bit by bit.
Big PowerOfTwoOver(int n, const Big& d) {
  Big quotient(static_cast<std::size_t>(n / 32 + 1), 0);
  Big remainder = FromSmall(1);
  for (int bit = n; bit >= 0; --bit) {
    if (AtLeast(remainder, d)) {
      remainder = Minus(remainder, d);
      quotient[static_cast<std::size_t>(bit / 32)] |= 1u << (bit % 32);
    }
    if (bit > 0) remainder = Shifted(remainder, 1);
  }
  Trim(quotient);
  return quotient;
}

std::uint64_t Word(const Big& a, int first) {
  std::uint64_t word = 0;
  for (int n = 63; n >= 0; --n) word = (word << 1) | (Bit(a, first + n) ? 1u : 0u);
  return word;
}

TEST(PowersOfFiveTest, EveryEntryIsTheCutPowerOfFiveWithItsExponent) {
  Big five = FromSmall(1);  // 5^|q|
  for (int q = 0; q <= kLargestPowerOfFive || q <= -kSmallestPowerOfFive; ++q) {
    // 5^q = entry × 2^(floor(log2 5^q) - 127), and floor(log2 5^q) = floor(log2 10^q) - q.
    if (q <= kLargestPowerOfFive) {
      const int log2 = BitLength(five) - 1;
      const Big entry = Shifted(five, 127 - log2);
      EXPECT_EQ(FloorLog2OfPowerOfTen(q) - q, log2) << "q = " << q;
      EXPECT_EQ(kPowersOfFive[q - kSmallestPowerOfFive][0], Word(entry, 64)) << "q = " << q;
      EXPECT_EQ(kPowersOfFive[q - kSmallestPowerOfFive][1], Word(entry, 0)) << "q = " << q;
    }
    if (q > 0 && -q >= kSmallestPowerOfFive) {
      // floor(log2 5^-q) = -BitLength(5^q), 5^q being no power of two.
      const int length = BitLength(five);
      const Big entry = PowerOfTwoOver(127 + length, five);
      EXPECT_EQ(FloorLog2OfPowerOfTen(-q) + q, -length) << "q = " << -q;
      EXPECT_EQ(kPowersOfFive[-q - kSmallestPowerOfFive][0], Word(entry, 64)) << "q = " << -q;
      EXPECT_EQ(kPowersOfFive[-q - kSmallestPowerOfFive][1], Word(entry, 0)) << "q = " << -q;
    }
    five = Times(five, 5);
  }
}

}  // namespace
