#include "convert/tagged_value.h"

#include <bit>
#include <cstddef>
#include <cstring>

namespace {

constexpr std::uint32_t kBasicKindBits = 0xC0000000;  // bit 31 set, bit 30 clear
constexpr std::uint32_t kNumericLowByte = 0x01;

std::uint64_t Bits(const TaggedValue& value) {
  return (std::uint64_t{value.high} << 32) | value.low;
}

void SetBits(TaggedValue& value, std::uint64_t bits) {
  value.low = static_cast<std::uint32_t>(bits);
  value.high = static_cast<std::uint32_t>(bits >> 32);
}

}  // namespace

bool IsNumericKind(std::uint32_t kind) {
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

// The pointer's own bytes are copied to the start of the record, which begins with the two value
// words: a 4-byte pointer fills the low word, an 8-byte pointer fills both.
static_assert(sizeof(void*) <= 2 * sizeof(std::uint32_t), "a reference must fit the value words");
static_assert(offsetof(TaggedValue, low) == 0 && offsetof(TaggedValue, high) == 4);

void SetReference(TaggedValue& value, const void* reference) {
  value.low = 0;
  value.high = 0;
  std::memcpy(&value, &reference, sizeof reference);
}

const void* GetReference(const TaggedValue& value) {
  const void* reference = nullptr;
  std::memcpy(&reference, &value, sizeof reference);
  return reference;
}

void SetInt64(TaggedValue& value, std::int64_t number) {
  SetBits(value, static_cast<std::uint64_t>(number));
}

std::int64_t GetInt64(const TaggedValue& value) {
  return static_cast<std::int64_t>(Bits(value));
}

void SetDouble(TaggedValue& value, double number) {
  SetBits(value, std::bit_cast<std::uint64_t>(number));
}

double GetDouble(const TaggedValue& value) {
  return std::bit_cast<double>(Bits(value));
}

void SetFloat(TaggedValue& value, float number) {
  value.low = std::bit_cast<std::uint32_t>(number);
  value.high = 0;
}

float GetFloat(const TaggedValue& value) {
  return std::bit_cast<float>(value.low);
}

TaggedValue MakeInteger(std::int32_t number) {
  return {static_cast<std::uint32_t>(number), 0, kIntegerKind};
}

TaggedValue MakeFloat(float number) {
  TaggedValue value{0, 0, kFloatKind};
  SetFloat(value, number);
  return value;
}

TaggedValue MakeDouble(double number) {
  TaggedValue value{0, 0, kDoubleKind};
  SetDouble(value, number);
  return value;
}

TaggedValue MakeBoolean(std::int32_t flag) {
  return {static_cast<std::uint32_t>(flag), 0, kBooleanKind};
}

TaggedValue MakeText(const char* text) {
  TaggedValue value{0, 0, kTextKind};
  SetReference(value, text);
  return value;
}

TaggedValue MakeLeftOut() {
  return {0, 0, kNoKind};
}
