/*
 * Works out where windows, controls and scrolled panes go, from plain numbers and without asking a
 * backend. Placement beside an owner computes its edges in 64 bits and narrows them only at the
 * end, while centring wraps in 32 bits on purpose.
 */
#include "toolkit/placement.h"

#include <algorithm>
#include <cstdint>

namespace toolkit {
namespace {

// (a - b) / 2 in 32-bit signed arithmetic: the difference wraps as the 32-bit machine's does,
// and the division truncates toward zero.
int HalfDifference(int a, int b) {
  // Subtracting as unsigned makes the wrap defined, where signed overflow would not be. A
  // difference of -3 halves to -1.
  const auto difference =
      static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
  return difference / 2;
}

// Moves a start so that [start, start + length) lies in [0, room), the start winning when it
// cannot.
int KeptWithin(std::int64_t start, int length, int room) {
  // Negative when the length exceeds the room; the outer max then gives 0.
  const std::int64_t last = std::int64_t{room} - length;
  const std::int64_t kept = std::max<std::int64_t>(0, std::min<std::int64_t>(start, last));
  return static_cast<int>(kept);
}

// How much [start, start + length) and [otherStart, otherStart + otherLength) have in common.
std::int64_t Shared(std::int64_t start, int length, std::int64_t otherStart, int otherLength) {
  const std::int64_t end = std::min(start + length, otherStart + otherLength);
  return std::max<std::int64_t>(0, end - std::max(start, otherStart));
}

std::int64_t Right(Rect rect) {
  return std::int64_t{rect.left} + rect.width;
}

}  // namespace

Rect CentredOn(int screenWidth, int screenHeight, int width, int height) {
  return Rect{HalfDifference(screenWidth, width), HalfDifference(screenHeight, height), width,
              height};
}

Rect BesideOwner(Rect owner, Rect area, int width, int height) {
  // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
  const int fittedWidth = std::clamp(width, 0, std::max(0, area.width));
  const int fittedHeight = std::clamp(height, 0, std::max(0, area.height));
  const std::int64_t top =
      area.top + KeptWithin(std::int64_t{owner.top} - area.top, fittedHeight, area.height);
  // The right of the owner is tried first, then its left, and last the area's edge that covers
  // less of the owner.
  const auto fits = [&](std::int64_t left) {
    return left >= area.left && left + fittedWidth <= Right(area);
  };
  std::int64_t left = 0;
  if (fits(Right(owner))) {
    left = Right(owner);
  } else if (fits(std::int64_t{owner.left} - fittedWidth)) {
    left = std::int64_t{owner.left} - fittedWidth;
  } else {
    // With an area 1920 wide from 0, an owner at 300 that is 1000 wide and a window of 700,
    // neither side fits. The left edge would cover 400 of the owner, the right edge 80, so left
    // becomes 1220. A tie goes to the right.
    const std::int64_t atRight = Right(area) - fittedWidth;
    const bool leftOverlapsLess = Shared(area.left, fittedWidth, owner.left, owner.width) <
                                  Shared(atRight, fittedWidth, owner.left, owner.width);
    left = leftOverlapsLess ? area.left : atRight;
  }
  return Rect{static_cast<int>(left), static_cast<int>(top), fittedWidth, fittedHeight};
}

Rect PlacedRect(const ControlDescription& control, int clientWidth, int clientHeight) {
  const Rect& rect = control.rect;
  switch (control.anchor) {
    case Anchor::kFill:
      // Here width and height hold the margins to the right and bottom edges: left 10 and width 10
      // in a client 400 wide give 380.
      return Rect{rect.left, rect.top, std::max(0, clientWidth - rect.left - rect.width),
                  std::max(0, clientHeight - rect.top - rect.height)};
    case Anchor::kBottomRight:
      // Here left and top count back from the bottom right corner: left 90 in a client 400 wide
      // gives 310.
      return Rect{clientWidth - rect.left, clientHeight - rect.top, rect.width, rect.height};
    case Anchor::kNone:
      break;
  }
  return rect;
}

Rect PaneRect(const ScrolledPane& pane, int clientWidth, int clientHeight) {
  return Rect{0, 0, std::max(0, clientWidth), std::max(0, clientHeight - pane.bottomBand)};
}

}  // namespace toolkit
