#include "toolkit/number_input.h"

#include <cmath>

#include "convert/block_heap.h"
#include "convert/general_format.h"
#include "convert/number_to_text.h"
#include "convert/text_to_number.h"
#include "toolkit/memory_service.h"

namespace toolkit {
namespace {

// A text, as the calculation reads the box.
float ReadAsNumber(const std::string& text) {
  return TextToNumber(text.c_str());
}

bool ReadsBackAs(const std::string& text, float value) {
  return ReadAsNumber(text) == value;
}

// A count box reads the same text as a 32-bit integer: digits beyond the single-precision
// value's, and the exponent of a general form, matter there.
bool ReadsAsSameInteger(const std::string& tidy, const std::string& current) {
  return TextToInteger(tidy.c_str()) == TextToInteger(current.c_str());
}

std::string SixDigitForm(float value) {
  char* block = FloatToText(value);
  std::string text = block == nullptr ? "" : block;
  ReleaseBlock(block);
  return text;
}

std::string GeneralForm(float value, int significantDigits) {
  char text[kGeneralTextCapacity];
  const int length = FormatGeneral(value, significantDigits, text);
  return std::string(text, static_cast<std::size_t>(length));
}

// The shortest text that reads back as value; 9 significant digits always do for a finite one.
std::string FaithfulText(float value) {
  std::string text = SixDigitForm(value);
  for (int digits = 7; digits <= 9 && !ReadsBackAs(text, value); ++digits) {
    text = GeneralForm(value, digits);
  }
  return text;
}

}  // namespace

bool AcceptsNumberCharacter(char32_t character) {
  return (character >= U'0' && character <= U'9') || character == U'-' || character == U'.' ||
         character < 0x20;
}

std::string TidyNumberText(std::string_view text, NumberReading reading) {
  const auto current = AllocateOrReport(text.size() + 1, [&] { return std::string(text); });
  const float value = ReadAsNumber(current);
  if (!std::isfinite(value)) return current;
  std::string tidy = FaithfulText(value);
  if (tidy == "0") tidy.clear();
  if (reading == NumberReading::kValueAndCount && !ReadsAsSameInteger(tidy, current))
    return current;
  return tidy;
}

}  // namespace toolkit
