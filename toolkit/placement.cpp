#include "toolkit/placement.h"

#include <cstdint>

namespace toolkit {
namespace {

// (a - b) / 2 in 32-bit signed arithmetic: the difference wraps as the 32-bit machine's does,
// and the division truncates toward zero.
int HalfDifference(int a, int b) {
  const auto difference =
      static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
  return difference / 2;
}

}  // namespace

Rect CentredOn(int screenWidth, int screenHeight, int width, int height) {
  return Rect{HalfDifference(screenWidth, width), HalfDifference(screenHeight, height), width,
              height};
}

}  // namespace toolkit
