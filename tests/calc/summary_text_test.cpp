#include "calc/summary_text.h"

#include <string>

#include "tests/calc/calc_fixture.h"
#include "ui/window_ops.h"

namespace {

// Far more than the first block holds: every growth must keep what was joined so far.
TEST_F(CalcTest, SummaryGrowsBeyondItsFirstBlock) {
  SummaryText summary = StartSummary();
  std::string expected;
  for (int i = 0; i < 500; ++i) {
    const std::string piece(static_cast<std::size_t>(i % 7), static_cast<char>('a' + i % 26));
    AppendText(summary, piece);
    expected += piece;
  }
  AppendText(summary, TextView(nullptr));
  EXPECT_EQ(std::string(summary.block), expected);
  EXPECT_EQ(summary.length, expected.size());
  ReleaseMemory(summary.block);
}

}  // namespace
