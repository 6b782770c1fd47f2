// A value of any kind together with the code of its kind, and the one calling form that every
// conversion in convert/ shares:
//
//   void Conversion(TaggedValue* result, std::int32_t argumentCount, const TaggedValue* arguments);
//
// The caller zero-fills the result; a conversion writes only its value words and leaves kind 0.
// The argument count is not consulted: each conversion reads exactly its declared parameters, and
// an optional parameter counts as left out exactly when its record has kind 0.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

enum ValueKind : std::uint32_t {
  kNoKind = 0,
  kByteKind = 0x80000101,
  kShortKind = 0x80000201,
  kIntegerKind = 0x80000301,
  kLongKind = 0x80000401,
  kFloatKind = 0x80000501,
  kDoubleKind = 0x80000601,
  kBooleanKind = 0x80000002,
  kDateTimeKind = 0x80000003,
  kTextKind = 0x80000004,
  kByteArrayKind = 0x80000005,
  kAddressKind = 0x80000006,
};

// Added to an element kind, marks an array of such elements.
inline constexpr std::uint32_t kArrayFlag = 0x20000000;

// The value's 64 bits are two 32-bit words, low word first. Numbers are laid out from the low
// end; a reference (text, byte array, array block) is stored as the native pointer in its own
// byte order starting at the low word, so on a 32-bit build it fills the low word exactly and
// on a 64-bit build it spans both words and stays whole. Use SetReference/GetReference for it.
struct TaggedValue {
  std::uint32_t low;
  std::uint32_t high;
  std::uint32_t kind;
};

using Conversion = void (*)(TaggedValue* result, std::int32_t argumentCount,
                            const TaggedValue* arguments);

bool IsNumericKind(std::uint32_t kind);
std::uint32_t ValueKindSize(std::uint32_t kind);

// Typed access to the value words; none of these looks at or changes kind. Inline, as every
// conversion reads its arguments and writes its result through them.
//
// A reference is the pointer's own bytes copied to the start of the record, which begins with the
// two value words: a 4-byte pointer fills the low word, an 8-byte pointer fills both.
static_assert(sizeof(void*) <= 2 * sizeof(std::uint32_t), "a reference must fit the value words");
static_assert(offsetof(TaggedValue, low) == 0 && offsetof(TaggedValue, high) == 4);

inline void SetReference(TaggedValue& value, const void* reference) {
  value.low = 0;
  value.high = 0;
  std::memcpy(&value, &reference, sizeof reference);
}

inline const void* GetReference(const TaggedValue& value) {
  const void* reference = nullptr;
  std::memcpy(&reference, &value, sizeof reference);
  return reference;
}

inline void SetInt64(TaggedValue& value, std::int64_t number) {
  const auto bits = static_cast<std::uint64_t>(number);
  value.low = static_cast<std::uint32_t>(bits);
  value.high = static_cast<std::uint32_t>(bits >> 32);
}

inline std::int64_t GetInt64(const TaggedValue& value) {
  return static_cast<std::int64_t>((std::uint64_t{value.high} << 32) | value.low);
}

inline void SetDouble(TaggedValue& value, double number) {
  SetInt64(value, std::bit_cast<std::int64_t>(number));
}

inline double GetDouble(const TaggedValue& value) {
  return std::bit_cast<double>(GetInt64(value));
}

inline void SetFloat(TaggedValue& value, float number) {
  value.low = std::bit_cast<std::uint32_t>(number);
  value.high = 0;
}

inline float GetFloat(const TaggedValue& value) {
  return std::bit_cast<float>(value.low);
}

// Builders for argument records.
inline TaggedValue MakeInteger(std::int32_t number) {
  return {static_cast<std::uint32_t>(number), 0, kIntegerKind};
}

inline TaggedValue MakeFloat(float number) {
  TaggedValue value{0, 0, kFloatKind};
  SetFloat(value, number);
  return value;
}

inline TaggedValue MakeDouble(double number) {
  TaggedValue value{0, 0, kDoubleKind};
  SetDouble(value, number);
  return value;
}

inline TaggedValue MakeBoolean(std::int32_t flag) {
  return {static_cast<std::uint32_t>(flag), 0, kBooleanKind};
}

inline TaggedValue MakeText(const char* text) {
  TaggedValue value{0, 0, kTextKind};
  SetReference(value, text);
  return value;
}

inline TaggedValue MakeLeftOut() {
  return {0, 0, kNoKind};
}
