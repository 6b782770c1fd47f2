// The colours the toolkit's tables and charts are drawn in, the same on every backend: each
// backend only turns them into its own colour type.
#pragma once

#include <cstdint>

namespace toolkit {

struct Colour {
  std::uint8_t red;
  std::uint8_t green;
  std::uint8_t blue;
};

// The marked row's ground: a pale yellow that the selection's colour still stands out against.
inline constexpr Colour kMarkedGround{255, 243, 196};
// The chart's two parts, principal and fee: a calm blue and an orange that stay apart for the
// common colour blindnesses.
inline constexpr Colour kPartColours[] = {{70, 120, 180}, {235, 140, 40}};

}  // namespace toolkit
