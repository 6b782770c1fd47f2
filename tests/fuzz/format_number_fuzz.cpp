// Arbitrary doubles and counts of decimals for RoundDecimal and FormatNumber, with and without
// grouping and with the decimals left out. Texts must be as long as their padding says.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "convert/decimal_rounding.h"
#include "convert/fixed_format.h"
#include "convert/general_format.h"
#include "convert/number_to_text.h"
#include "tests/fuzz/fuzz_heap.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  InstallFuzzHeap();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 13) return 0;
  double value;
  std::int32_t decimals;
  std::memcpy(&value, data, 8);
  std::memcpy(&decimals, data + 8, 4);
  const std::uint8_t flags = data[12];
  // Mostly counts near the useful range, where the rounding has work to do; now and then any
  // count at all, up to texts the heap refuses.
  if ((flags & 0x80) == 0) decimals = static_cast<std::int32_t>(decimals % 1400);

  const TaggedValue roundArguments[] = {MakeDouble(value),
                                        flags & 1 ? MakeLeftOut() : MakeInteger(decimals)};
  TaggedValue rounded{};
  RoundDecimal(&rounded, 2, roundArguments);
  const double r = GetDouble(rounded);
  if (std::isinf(value) && r != value) std::abort();  // infinities come back unchanged
  if (value == 0 && std::memcmp(&r, &value, 8) != 0) std::abort();

  const TaggedValue formatArguments[] = {MakeDouble(value), roundArguments[1],
                                         MakeBoolean(flags & 2 ? 1 : flags >> 2)};
  TaggedValue result{};
  try {
    FormatNumber(&result, 3, formatArguments);
  } catch (const RefusedBlock&) {
    return 0;
  }
  const char* text = static_cast<const char*>(GetReference(result));
  if (text == nullptr || *text == 0) std::abort();  // never empty
  if (!(flags & 1) && decimals > 0) {
    const char* point = std::strchr(text, '.');
    if (point == nullptr || std::strlen(point + 1) < static_cast<std::size_t>(decimals))
      std::abort();
  }
  ReleaseBlock(const_cast<char*>(text));

  // The general form of the double and of its single-precision neighbour, every digit count.
  char general[kGeneralTextCapacity];
  if (FormatGeneral(value, static_cast<int>(flags % 20), general) >= kGeneralTextCapacity) {
    std::abort();
  }
  ReleaseBlock(FloatToText(static_cast<float>(value)));
  return 0;
}
