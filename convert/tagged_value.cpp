/*
 * Classifies kind codes: one test matches a bit pattern, the other looks up exact codes and gives
 * 0 for the rest, arrays included.
 */
#include "convert/tagged_value.h"

namespace {

constexpr std::uint32_t kBasicKindBits = 0xC0000000;  // bit 31 set, bit 30 clear
constexpr std::uint32_t kNumericLowByte = 0x01;

}  // namespace

bool IsNumericKind(std::uint32_t kind) {
  // Bit 29, kArrayFlag, is not examined, so 0xA0000301 passes.
  return (kind & kBasicKindBits) == 0x80000000 && (kind & 0xFF) == kNumericLowByte;
}

std::uint32_t ValueKindSize(std::uint32_t kind) {
  switch (kind) {
    case kByteKind:
      return 1;
    case kShortKind:
      return 2;
    case kIntegerKind:
    case kFloatKind:
      return 4;
    case kLongKind:
    case kDoubleKind:
      return 8;
    default:
      return 0;
  }
}
