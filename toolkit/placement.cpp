#include "toolkit/placement.h"

#include <algorithm>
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

// Moves a start so that [start, start + length) lies in [0, room), the start winning when it
// cannot.
int KeptWithin(std::int64_t start, int length, int room) {
  const std::int64_t last = std::int64_t{room} - length;
  const std::int64_t kept = std::max<std::int64_t>(0, std::min<std::int64_t>(start, last));
  return static_cast<int>(kept);
}

}  // namespace

Rect CentredOn(int screenWidth, int screenHeight, int width, int height) {
  return Rect{HalfDifference(screenWidth, width), HalfDifference(screenHeight, height), width,
              height};
}

Rect CentredOver(Rect owner, int screenWidth, int screenHeight, int width, int height) {
  const std::int64_t left = std::int64_t{owner.left} + HalfDifference(owner.width, width);
  const std::int64_t top = std::int64_t{owner.top} + HalfDifference(owner.height, height);
  return Rect{KeptWithin(left, width, screenWidth), KeptWithin(top, height, screenHeight), width,
              height};
}

Rect PlacedRect(const ControlDescription& control, int clientWidth, int clientHeight) {
  const Rect& rect = control.rect;
  switch (control.anchor) {
    case Anchor::kFill:
      return Rect{rect.left, rect.top, std::max(0, clientWidth - rect.left - rect.width),
                  std::max(0, clientHeight - rect.top - rect.height)};
    case Anchor::kBottomRight:
      return Rect{clientWidth - rect.left, clientHeight - rect.top, rect.width, rect.height};
    case Anchor::kNone:
      break;
  }
  return rect;
}

}  // namespace toolkit
