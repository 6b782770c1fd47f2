// A value of any kind together with the code of its kind, and the one calling form that every
// conversion in convert/ shares:
//
//   void Conversion(TaggedValue* result, std::int32_t argumentCount, const TaggedValue* arguments);
//
// The caller zero-fills the result; a conversion writes only its value words and leaves kind 0.
// The argument count is not consulted: each conversion reads exactly its declared parameters, and
// an optional parameter counts as left out exactly when its record has kind 0.
#pragma once

#include <cstdint>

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

// Typed access to the value words; none of these looks at or changes kind.
void SetReference(TaggedValue& value, const void* reference);
const void* GetReference(const TaggedValue& value);
void SetInt64(TaggedValue& value, std::int64_t number);
std::int64_t GetInt64(const TaggedValue& value);
void SetDouble(TaggedValue& value, double number);
double GetDouble(const TaggedValue& value);
void SetFloat(TaggedValue& value, float number);
float GetFloat(const TaggedValue& value);

// Builders for argument records.
TaggedValue MakeInteger(std::int32_t number);
TaggedValue MakeFloat(float number);
TaggedValue MakeDouble(double number);
TaggedValue MakeBoolean(std::int32_t flag);
TaggedValue MakeText(const char* text);
TaggedValue MakeLeftOut();
