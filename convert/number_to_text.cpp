/*
 * Turns tagged values and plain numbers into text blocks. ToText stores what ValueToText returns;
 * that handles arrays, byte arrays, texts, booleans and date-times and leaves the rest to
 * FormatNumericValue. Numbers are written into a local buffer first and then copied into a block
 * by NewText, while WriteFloatText and WriteDoubleText stop at the caller's buffer.
 */
#include "convert/number_to_text.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "convert/cp936_literal.h"
#include "convert/date_time.h"
#include "convert/general_format.h"
#include "convert/six_digit_rounding.h"
#include "convert/text_copy.h"

namespace {

// A float holds little more than this: 0.1f gives 0.1, where 13 digits would show 0.1000000014901.
constexpr int kFloatDigits = 6;
// Few enough to hide binary residue: 0.1 + 0.2 gives 0.3.
constexpr int kDoubleDigits = 13;
constexpr const char* kTrueText = "真"_cp936;
constexpr const char* kFalseText = "假"_cp936;

char* IntegerText(std::int64_t number) {
  // The longest value, -9223372036854775808, takes 20 characters. No terminator is written here,
  // so the length goes along.
  char text[24];
  const char* end = std::to_chars(text, text + sizeof text, number).ptr;
  return NewText(text, static_cast<std::size_t>(end - text));
}

// Takes bits, not a double, so that a signalling NaN reaches the formatter unchanged.
char* GeneralText(std::uint64_t bits, int significantDigits) {
  char text[kGeneralTextCapacity];
  const int length = FormatGeneralOfBits(bits, significantDigits, text);
  return NewText(text, static_cast<std::size_t>(length));
}

// An array of numbers, or a byte array: its bytes up to the first zero among them.
char* BlockBytesAsText(const void* reference, std::uint32_t elementSize) {
  if (reference == nullptr) return nullptr;
  const auto* block = static_cast<const unsigned char*>(reference);
  std::uint32_t count = 0;
  // The element count lies at byte 4 of the block and the elements start at byte 8.
  std::memcpy(&count, block + 4, sizeof count);
  const unsigned char* bytes = block + 8;
  std::size_t length = static_cast<std::size_t>(count) * elementSize;
  // The search goes by bytes, not elements: on a little-endian machine 32-bit integers 65, 66 give
  // just "A", as the second byte is zero.
  if (const void* zero = std::memchr(bytes, 0, length)) {
    length = static_cast<std::size_t>(static_cast<const unsigned char*>(zero) - bytes);
  }
  // No elements, or a zero as the first byte, gives null and no block.
  return length == 0 ? nullptr : NewText(reinterpret_cast<const char*>(bytes), length);
}

char* ValueToText(const TaggedValue& value) {
  // An array is told by its flag; its element kind is what remains.
  const std::uint32_t elementKind = value.kind & ~kArrayFlag;
  const bool isArray = (value.kind & kArrayFlag) != 0;
  // Arrays of numbers give the bytes of their elements; arrays of anything else no text.
  if (isArray) {
    // Goes by the kind with the flag removed, which also sets the bytes per element.
    return IsNumericKind(elementKind)
               ? BlockBytesAsText(GetReference(value), ValueKindSize(elementKind))
               : nullptr;
  }
  // Every other kind by itself; an address, kind 0 or an unknown code has no text.
  switch (value.kind) {
    case kByteArrayKind:
      return BlockBytesAsText(GetReference(value), 1);
    case kTextKind:
      return CopyText(static_cast<const char*>(GetReference(value)));
    case kBooleanKind:
      return CopyText(value.low != 0 ? kTrueText : kFalseText);
    case kDateTimeKind:
      return FormatDateTime(GetDouble(value));
    default:
      return FormatNumericValue(value);
  }
}

}  // namespace

void ToText(TaggedValue* result, std::int32_t, const TaggedValue* arguments) {
  SetReference(*result, ValueToText(arguments[0]));
}

char* FormatNumericValue(const TaggedValue& value) {
  switch (value.kind) {
    case kByteKind:
      return IntegerText(value.low & 0xFF);
    case kShortKind:
      // The cast restores the sign: a low half of 0xFFFF gives -1, not 65535.
      return IntegerText(static_cast<std::int16_t>(value.low & 0xFFFF));
    case kIntegerKind:
      return IntegerText(static_cast<std::int32_t>(value.low));
    case kLongKind:
      return IntegerText(GetInt64(value));
    case kFloatKind:
      return FloatToText(GetFloat(value));
    case kDoubleKind:
      return GeneralText(DoubleBits(value.low, value.high), kDoubleDigits);
    default:
      return nullptr;  // an address, kind 0 or an unknown code has no text
  }
}

int WriteFloatText(float value, char* out) {
  // FormatSixDigits converts the rounded significand to an integer, which only works for finite
  // values; infinities and NaNs take the general form, which has texts for them.
  if (!std::isfinite(value)) {
    return FormatGeneralOfBits(std::bit_cast<std::uint64_t>(RoundToSixDigits(value)), kFloatDigits,
                               out);
  }
  return FormatSixDigits(value, out);
}

int WriteDoubleText(double value, char* out) {
  return FormatGeneralOfBits(std::bit_cast<std::uint64_t>(value), kDoubleDigits, out);
}

char* FloatToText(float value) {
  char text[kGeneralTextCapacity];
  const int length = WriteFloatText(value, text);
  return NewText(text, static_cast<std::size_t>(length));
}

char* DoubleToText(double value) {
  char text[kGeneralTextCapacity];
  const int length = WriteDoubleText(value, text);
  return NewText(text, static_cast<std::size_t>(length));
}

char* IntegerToText(std::int32_t value) {
  return IntegerText(value);
}
