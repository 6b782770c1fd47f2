// Unsigned 128-bit integers for the scaled products of the conversions: a full 64 × 64-bit
// product and the few operations on it that the conversions need. The compiler's 128-bit type
// where it has one, else 32-bit halves, so that the 32-bit build computes the same bits.
#pragma once

#include <cstdint>

struct Wide {
  std::uint64_t high;
  std::uint64_t low;
};

inline Wide MultiplyWide(std::uint64_t a, std::uint64_t b) {
#if defined(__SIZEOF_INT128__)
  __extension__ using Product = unsigned __int128;  // outside ISO C++, hence the marker
  const Product product = static_cast<Product>(a) * b;
  return {static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)};
#else
  constexpr std::uint64_t kLow = 0xFFFFFFFF;
  const std::uint64_t lowLow = (a & kLow) * (b & kLow);
  const std::uint64_t lowHigh = (a & kLow) * (b >> 32);
  const std::uint64_t highLow = (a >> 32) * (b & kLow);
  const std::uint64_t highHigh = (a >> 32) * (b >> 32);
  const std::uint64_t middle = (lowLow >> 32) + (lowHigh & kLow) + (highLow & kLow);
  return {highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32),
          (middle << 32) | (lowLow & kLow)};
#endif
}

// The sum wraps modulo 2^128.
inline Wide AddWide(Wide a, std::uint64_t b) {
  const std::uint64_t low = a.low + b;
  return {a.high + (low < b ? 1u : 0u), low};
}
