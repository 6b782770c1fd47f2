// Arbitrary bytes as a text for ToNumber, ToInteger and NormaliseFullWidth. The normalised text
// must parse as the original does, and never be longer than it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "convert/full_width.h"
#include "convert/text_to_number.h"
#include "tests/fuzz/fuzz_heap.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  InstallFuzzHeap();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);  // ends at the first zero
  const TaggedValue argument = MakeText(text.c_str());
  TaggedValue number{};
  ToNumber(&number, 1, &argument);
  TaggedValue integer{};
  ToInteger(&integer, 1, &argument);

  char* normalised = NormaliseFullWidth(text.c_str());
  if (normalised == nullptr || std::strlen(normalised) > std::strlen(text.c_str())) std::abort();
  const std::uint32_t normalisedBits = [&] {
    const TaggedValue again = MakeText(normalised);
    TaggedValue result{};
    ToNumber(&result, 1, &again);
    return result.low;
  }();
  // Normalising twice changes nothing the parser reads, NaN never comes out of a text.
  if (normalisedBits != number.low || number.high != 0 || number.kind != 0) std::abort();
  if (static_cast<std::int32_t>(integer.low) != TextToInteger(normalised)) std::abort();
  ReleaseBlock(normalised);
  return 0;
}
