/*
 * Checks how two-byte full-width characters become single ASCII bytes, first pair by pair, then
 * over whole texts, and how the growing buffer behind such work manages its storage. The counting
 * heap is installed before anything allocates, so the tests can assert both how often storage is
 * requested and that none stays live.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "convert/cp936_literal.h"
#include "convert/full_width.h"
#include "convert/working_buffer.h"
#include "tests/convert/text_result.h"
#include "tests/support/counting_heap.h"

namespace {

// In the 0xA3 row the result is the second byte less 0x80, so 0xB0 gives 0x30. The 0xA1 row
// follows no such rule: 0xA1 gives 0x20 and 0xAB gives 0x7E. Zero means that the pair has no
// mapping.
TEST(MapFullWidthPairTest, MapsTheFullWidthForms) {
  struct Case {
    std::uint8_t first, second, expected;
    const char* why;
  } const cases[] = {
      {0xA1, 0xA1, 0x20, "ideographic space"},
      {0xA1, 0xAB, 0x7E, "full-width tilde"},
      {0xA1, 0xEE, 0x2A, "white star"},
      {0xA1, 0xEF, 0x2A, "black star"},
      {0xA1, 0xA2, 0, "ideographic comma maps to nothing"},
      {0xA3, 0xA1, 0x21, "！ first of the row"},
      {0xA3, 0xB0, 0x30, "０"},
      {0xA3, 0xB9, 0x39, "９"},
      {0xA3, 0xAE, 0x2E, "．"},
      {0xA3, 0xAB, 0x2B, "＋"},
      {0xA3, 0xAD, 0x2D, "－"},
      {0xA3, 0xE5, 0x65, "ｅ"},
      {0xA3, 0xC5, 0x45, "Ｅ"},
      {0xA3, 0xA4, 0x24, "￥ becomes $"},
      {0xA3, 0xFE, 0x7E, "￣ last of the row"},
      {0xA3, 0xA0, 0, "before the row"},
      {0xA3, 0xFF, 0, "after the row"},
      {0xB0, 0xA1, 0, "a Chinese character"},
  };
  for (const auto& c : cases) EXPECT_EQ(MapFullWidthPair(c.first, c.second), c.expected) << c.why;
}

// An unmapped pair must be stepped over whole. In B0 A1 A3 B1, moving on by one byte would read A1
// A3 as the next pair and lose the digit.
TEST(NormaliseFullWidthTest, MakesFullWidthFormsAscii) {
  ScopedTestHeap heap;
  // The literal "\xA3" "1" is written in two pieces because a hexadecimal escape takes every hex
  // digit after it, and the 1 would become part of the escape.
  struct Case {
    std::optional<std::string> text, expected;
    const char* why;
  } const cases[] = {
      {std::nullopt, std::nullopt, "absent stays absent"},
      {"", "", "empty stays empty"},
      {"１．５"_cp936, "1.5", "digits and point"},
      {"　x"_cp936, " x", "ideographic space"},
      {"啊１"_cp936, "啊1"_cp936, "an unmapped pair is kept whole"},
      {"12\xA3", "12", "a lone first byte at the end is dropped"},
      {"\xA3"
       "1",
       "\xA3"
       "1",
       "a first byte takes any second byte"},
      {"a\x80\x80z", "a\x80\x80z", "high second byte"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Take(NormaliseFullWidth(c.text ? c.text->c_str() : nullptr)), c.expected) << c.why;
  }
  EXPECT_EQ(testHeap.live, 0);
}

// The numbers follow from a reserve of 128 bytes: 2 + 128 = 130 bytes at first, then 131 + 128 =
// 259 when the 131st byte arrives.
TEST(WorkingBufferTest, ReservesBeyondTheNeedAndShrinksOnlyPastTheSlack) {
  ScopedTestHeap heap;
  WorkingBuffer buffer;
  AppendToWorkingBuffer(buffer, "ab", 2);
  EXPECT_EQ(buffer.length, 2u);
  EXPECT_EQ(buffer.capacity, 2u + kWorkingBufferReserve);
  EXPECT_EQ(testHeap.allocations, 1);
  for (int i = 0; i < 128; ++i) AppendToWorkingBuffer(buffer, "c", 1);
  EXPECT_EQ(testHeap.allocations, 1) << "130 bytes fit the first storage";
  AppendToWorkingBuffer(buffer, "c", 1);
  EXPECT_EQ(testHeap.allocations, 2) << "the 131st byte did not";
  EXPECT_EQ(buffer.capacity, 131u + kWorkingBufferReserve);

  ReserveWorkingBuffer(buffer, 1000);
  EXPECT_EQ(buffer.capacity, 1000u + kWorkingBufferReserve);
  // From 1128 bytes, a length of 872 leaves 256 free and changes nothing; 871 leaves 257 and
  // shrinks the storage to 871 + 128 = 999.
  SetWorkingBufferLength(buffer, 1128 - 256);
  EXPECT_EQ(buffer.capacity, 1128u) << "exactly 256 bytes free: the storage stays";
  SetWorkingBufferLength(buffer, 1128 - 257);
  EXPECT_EQ(buffer.capacity, 1128u - 257 + kWorkingBufferReserve) << "257 free: shrinks";
  // Only the 131 appended bytes are compared, since the test wrote nothing beyond them although
  // the length is now 871.
  EXPECT_EQ(std::string(buffer.storage, 131), "ab" + std::string(129, 'c')) << "bytes kept";
  ReleaseWorkingBuffer(buffer);
  EXPECT_EQ(buffer.storage, nullptr);
  EXPECT_EQ(testHeap.live, 0);
}

// The source takes 1,000 bytes and the result 500, so at least 500 bytes are left over, well past
// the slack of 256, and one shrink must follow.
TEST(NormaliseFullWidthTest, ShrinksStorageWhenTheTextGotMuchShorter) {
  ScopedTestHeap heap;
  std::string wide;
  for (int i = 0; i < 500; ++i) wide += "１"_cp936;
  auto normalised = Take(NormaliseFullWidth(wide.c_str()));
  EXPECT_EQ(normalised, std::string(500, '1'));
  EXPECT_EQ(testHeap.allocations, 2) << "one reservation for the source, one shrink";
  EXPECT_EQ(testHeap.live, 0);
}

}  // namespace
