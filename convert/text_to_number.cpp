#include "convert/text_to_number.h"

#include <cstdint>

#include "convert/decimal_scanner.h"
#include "convert/decimal_to_double.h"
#include "convert/short_decimal_scanner.h"
#include "convert/text_readers.h"

namespace {

// Kept out of line: its record of up to 800 digits would otherwise weigh on every quick parse.
template <class Reader>
[[gnu::noinline]] double NearestDoubleInFull(const char* text) {
  return DecimalToDouble(ScanDecimal(Reader(text)));
}

// The number at the start of the text as the reader gives its bytes. Plain short texts, nearly
// all that users type, take the quick scan and the quick steps; the rest, and the rare decimals
// that only the exact path decides, are scanned again in full.
template <class Reader>
double NearestDouble(const char* text) {
  if (ShortDecimal number; ScanShortDecimal(text, number)) {
    if (!number.hasDigits) return 0.0;
    double magnitude = 0;
    if (number.digits == 0 || NearestDoubleQuickly(number.digits, number.exponent, magnitude)) {
      return number.negative ? -magnitude : magnitude;
    }
  }
  return NearestDoubleInFull<Reader>(text);
}

const char* TextOf(const TaggedValue& value) {
  return static_cast<const char*>(GetReference(value));
}

// Keeps a value within the signed 64-bit range, where truncation toward zero is defined.
std::int32_t TruncateToInteger(double value) {
  constexpr double kTwoTo63 = 9223372036854775808.0;
  if (!(value >= -kTwoTo63 && value < kTwoTo63)) return 0;
  const auto wide = static_cast<std::int64_t>(value);
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(wide)));
}

// Every kind but single precision, which ToNumber passes on as its bits.
float NumberOf(const TaggedValue& value) {
  switch (value.kind) {
    case kTextKind:
      return TextToNumber(TextOf(value));
    case kByteKind:
      return static_cast<float>(value.low & 0xFF);
    case kShortKind:
      return static_cast<float>(static_cast<std::int16_t>(value.low & 0xFFFF));
    case kIntegerKind:
    case kBooleanKind:
      return static_cast<float>(static_cast<std::int32_t>(value.low));
    case kLongKind:
      return static_cast<float>(GetInt64(value));
    case kDoubleKind:
      return NarrowToFloat(GetDouble(value));
    case kAddressKind:
      return static_cast<float>(value.low);
    default:
      return 0;
  }
}

std::int32_t IntegerOf(const TaggedValue& value) {
  switch (value.kind) {
    case kTextKind:
      return TextToInteger(TextOf(value));
    case kByteKind:
      return static_cast<std::int32_t>(value.low & 0xFF);
    case kShortKind:
      return static_cast<std::int16_t>(value.low & 0xFFFF);
    case kIntegerKind:
    case kLongKind:
    case kBooleanKind:
    case kAddressKind:
      return static_cast<std::int32_t>(value.low);
    case kFloatKind:
      return TruncateToInteger(GetFloat(value));
    case kDoubleKind:
      return TruncateToInteger(GetDouble(value));
    default:
      return 0;
  }
}

}  // namespace

void ToNumber(TaggedValue* result, std::int32_t, const TaggedValue* arguments) {
  if (arguments[0].kind == kFloatKind) {  // bit for bit, a signalling NaN included
    result->low = arguments[0].low;
    result->high = 0;
    return;
  }
  SetFloat(*result, NumberOf(arguments[0]));
}

void ToInteger(TaggedValue* result, std::int32_t, const TaggedValue* arguments) {
  result->low = static_cast<std::uint32_t>(IntegerOf(arguments[0]));
  result->high = 0;
}

float TextToNumber(const char* text) {
  return NarrowToFloat(NearestDouble<FullWidthReader>(text));
}

std::int32_t TextToInteger(const char* text) {
  FullWidthReader reader(text);
  return ScanInteger(reader);
}

double ParseDecimal(const char* text) {
  return NearestDouble<RawReader>(text);
}
