// Tables and charts: what copying rows gives, Ctrl+C in a table, hidden controls out of the
// keyboard order, and the chart's name and layout as numbers every backend draws from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "convert/cp936_literal.h"
#include "toolkit/chart_content.h"
#include "toolkit/control_operations.h"
#include "toolkit/memory/memory_backend.h"
#include "toolkit/memory/memory_input.h"
#include "toolkit/runtime.h"
#include "toolkit/table_content.h"

namespace toolkit_tests {
namespace {

using toolkit::ChartContent;
using toolkit::ControlKind;
using toolkit::Key;
using toolkit::TableContent;

// The values are positions in kControls, so both must keep the same order.
enum Index : int { kTable, kOther, kButton, kChart };

constexpr toolkit::TableColumn kColumns[] = {{"n", 40}, {"x", 80, true}};

// The array order is also the Tab order: table, other, button. The chart does not set
// inKeyboardOrder and is passed over. The rectangles do not overlap.
constexpr toolkit::ControlDescription kControls[] = {
    {.kind = ControlKind::kTable,
     .name = "table",
     .rect = {0, 0, 120, 100},
     .inKeyboardOrder = true,
     .columns = kColumns},
    {.kind = ControlKind::kTable,
     .name = "other",
     .rect = {0, 100, 120, 100},
     .inKeyboardOrder = true,
     .columns = kColumns},
    {.kind = ControlKind::kButton,
     .name = "button",
     .rect = {0, 200, 80, 24},
     .inKeyboardOrder = true},
    {.kind = ControlKind::kChart, .name = "chart", .rect = {0, 230, 300, 100}},
};

// Without bindings no routine runs, so these tests see the toolkit's own behaviour alone.
const toolkit::WindowDescription kWindow{.name = "w",
                                         .caption = "w",
                                         .width = 400,
                                         .height = 400,
                                         .escapeCloses = true,
                                         .iconResource = nullptr,
                                         .controls = kControls,
                                         .bindings = {}};

// The row set apart is the last one, the sum. It is copied like any other row.
const TableContent kRows{.rows = {{"1", "10.00"}, {"2", "20.00"}, {"合计"_cp936, "30.00"}},
                         .setApartRow = 2};

TEST(RowsText, SelectedRowsInTheTablesOrderTabsBetweenCellsCrLfAfterEach) {
  struct Case {
    std::vector<int> rows;
    std::string expected;
  };
  // The second case selects the rows in reverse and still gets the table's order. In the third,
  // row 1 is named twice but copied once, and -1 and 3 lie outside the rows 0 to 2 and are
  // skipped.
  const Case cases[] = {
      {{0}, "1\t10.00\r\n"},
      {{2, 0}, Cp936("1\t10.00\r\n合计\t30.00\r\n")},
      {{1, 1, -1, 3}, "2\t20.00\r\n"},
      {{}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(toolkit::RowsText(kRows, c.rows), c.expected);
  EXPECT_EQ(toolkit::AllRowsText(kRows), Cp936("1\t10.00\r\n2\t20.00\r\n合计\t30.00\r\n"));
}

class TableTest : public ::testing::Test {
 protected:
  // The order matters: the content can be set only once the window with its controls is loaded.
  // The other table is left without rows on purpose for the copying test.
  void SetUp() override {
    static const toolkit::WindowDescription* const table[] = {&kWindow};
    toolkit::StartRuntime(backend, table);
    toolkit::LoadStartWindow(0);
    toolkit::SetTableContent({0, kTable}, kRows);
  }

  toolkit::memory::MemoryBackend backend;
};

TEST_F(TableTest, CtrlCCopiesTheSelectedRowsWholeAndNothingElseCopies) {
  toolkit::memory::SelectRows(backend, kTable, {2, 0});
  // The three flags are the modifier keys; the first is Shift and the second Ctrl.
  toolkit::memory::Press(backend, Key::kC, {false, true, false});
  EXPECT_EQ(backend.clipboard, Cp936("1\t10.00\r\n合计\t30.00\r\n"));
  // A marker text, so that a copy of nothing, which would empty the clipboard, shows up as well as
  // a wrong copy.
  backend.clipboard = "before";
  toolkit::memory::Press(backend, Key::kC, {true, true, false});
  toolkit::memory::Press(backend, Key::kC);
  EXPECT_EQ(backend.clipboard, "before") << "only Ctrl+C copies";
  // Row 0 is selected in a table that has no rows, so the selection alone must not be enough to
  // touch the clipboard.
  toolkit::memory::SelectRows(backend, kOther, {0});
  toolkit::memory::Press(backend, Key::kC, {false, true, false});
  EXPECT_EQ(backend.clipboard, "before") << "a table without rows copies nothing";
  EXPECT_EQ(backend.ControlText(0, kTable), toolkit::AllRowsText(kRows));
}

TEST_F(TableTest, NewRowsClearTheSelection) {
  toolkit::memory::SelectRows(backend, kTable, {1});
  // Even the same rows set again clear the selection, since a kept index could point at a
  // different row of new content.
  toolkit::SetTableContent({0, kTable}, kRows);
  EXPECT_TRUE(backend.State(kTable).selectedRows.empty());
}

// A hidden control is out of reach as a disabled one is: the focus moves on from it, Tab passes
// it, and a click does not reach it.
TEST_F(TableTest, AHiddenControlLeavesTheKeyboardOrder) {
  ASSERT_EQ(backend.FocusedControl(0), kTable);
  // Hiding the focused control must move the focus at once, or keys would go on reaching a control
  // nobody can see.
  toolkit::SetControlVisible({0, kTable}, false);
  EXPECT_FALSE(backend.State(kTable).visible);
  EXPECT_EQ(backend.FocusedControl(0), kOther);
  // The first Tab goes from the other table to the button, and the second passes the chart and the
  // hidden table and wraps round to where it began.
  toolkit::memory::Press(backend, Key::kTab);
  toolkit::memory::Press(backend, Key::kTab);
  EXPECT_EQ(backend.FocusedControl(0), kOther) << "the button, then round past the table";
  toolkit::memory::Click(backend, kTable);
  EXPECT_EQ(backend.FocusedControl(0), kOther);
  toolkit::SetControlVisible({0, kTable}, true);
  // Showing the table again does not give it the focus. Shift+Tab from the other table steps back
  // to it, which proves that it has rejoined the order.
  toolkit::memory::Press(backend, Key::kTab, {true, false, false});
  EXPECT_EQ(backend.FocusedControl(0), kTable);
}

// Amounts and their texts are passed separately: the layout works with the numbers, and the name
// is made from the texts.
toolkit::ChartBar Bar(const char* label, std::int64_t principal, std::int64_t fee,
                      const char* principalText, const char* feeText) {
  return {.label = label,
          .parts = {{{"P", principal, principalText}, {"F", fee, feeText}}},
          .figures = "f"};
}

TEST(ChartAccessibleName, EachBarsLabelAndPartsInOrder) {
  const ChartContent chart{
      .bars = {Bar("12", 100, 7, "1.00", "0.07"), Bar("24", 100, 9, "1.00", "0.09")}};
  // The name is made of label, part names and part texts; the figures "f" do not appear in it, and
  // no separator follows the last bar.
  EXPECT_EQ(toolkit::ChartAccessibleName(chart), Cp936("12：P1.00，F0.07；24：P1.00，F0.09"));
  EXPECT_EQ(toolkit::ChartAccessibleName({}), "");
}

TEST_F(TableTest, TheBackendGetsTheChartAndItsName) {
  const ChartContent chart{.bars = {Bar("12", 100, 7, "1.00", "0.07")}, .markedBar = 0};
  toolkit::SetChartContent({0, kChart}, chart);
  EXPECT_EQ(backend.State(kChart).chart.markedBar, 0);
  // The name comes from the content and is set along with it, so a screen reader does not keep
  // describing an earlier chart.
  EXPECT_EQ(backend.State(kChart).accessibleName, toolkit::ChartAccessibleName(chart));
  toolkit::memory::Click(backend, kChart);
  EXPECT_NE(backend.FocusedControl(0), kChart) << "a chart takes no focus";
}

// 300 x 118 with text 12 high: gap 4; bars start at 40 + 4 and have 300 - 44 - 4 - 100 = 152
// pixels; rows of (118 - 16) / 3 = 34, bars 18 thick. The longest bar fills the room, the others
// in proportion, each's figures 4 beyond its end.
TEST(LayOutChart, BarsScaledToTheLongestWithFiguresBeside) {
  // The bars' sums are 1078, 1126 and 1172, so the last is the longest and sets the scale.
  const ChartContent chart{.bars = {Bar("a", 1000, 78, "", ""), Bar("b", 1000, 126, "", ""),
                                    Bar("c", 1000, 172, "", "")}};
  const toolkit::ChartGeometry geometry =
      toolkit::LayOutChart(chart, 300, 118, {12, 40, 100, {20, 30}});
  ASSERT_EQ(geometry.bars.size(), 3u);
  // The legend starts level with the bars. A swatch as wide as the text is high, 12, and a gap of
  // 4 put the first text at 60; its width 20 and another 12 put the second swatch at 92.
  EXPECT_EQ(geometry.swatches[0].left, 44);
  EXPECT_EQ(geometry.legendTexts[0].left, 60);
  EXPECT_EQ(geometry.swatches[1].left, 60 + 20 + 12);
  const toolkit::BarGeometry& longest = geometry.bars[2];
  EXPECT_EQ(longest.parts[0].left, 44);
  EXPECT_EQ(longest.parts[0].width + longest.parts[1].width, 152);
  EXPECT_EQ(longest.parts[1].left, 44 + longest.parts[0].width);
  // The first part is rounded down to 129, and the second gets the remaining 23. Rounding both
  // down would give 129 + 22 = 151 and leave the bar a pixel short.
  EXPECT_EQ(longest.parts[0].width, 152 * 1000 / 1172);
  EXPECT_EQ(longest.figures.left, 44 + 152 + 4);
  EXPECT_EQ(longest.row.top, 16 + 2 * 34);
  EXPECT_EQ(longest.parts[0].height, 18);
  // The 8 centres the bar in its row: (34 - 18) / 2.
  EXPECT_EQ(longest.parts[0].top, 16 + 2 * 34 + 8);
  const toolkit::BarGeometry& shortest = geometry.bars[0];
  // Rounded down, this bar is 139 pixels long.
  EXPECT_EQ(shortest.parts[0].width + shortest.parts[1].width, 152 * 1078 / 1172);
  EXPECT_EQ(shortest.label.width, 40);
  const toolkit::ChartGeometry tall =
      toolkit::LayOutChart(chart, 300, 1000, {12, 40, 100, {20, 30}});
  // Shared out evenly, the height would give rows of (1000 - 16) / 3 = 328; the limit is 3 * 12 =
  // 36.
  EXPECT_EQ(tall.bars[2].row.top, 16 + 2 * 36) << "rows at most three lines high";
}

// No room, no values, negative values, values beyond any sum: nothing negative, nothing wrapped.
TEST(LayOutChart, DegenerateSizesAndValuesStayInRange) {
  constexpr std::int64_t kHuge = INT64_MAX;
  const ChartContent chart{
      .bars = {Bar("a", kHuge, kHuge, "", ""), Bar("b", -5, 0, "", ""), Bar("c", 0, 0, "", "")}};
  // At width 10 the margins alone take 44 + 4 + 100 = 148, so the room for bars would be negative
  // without a lower bound.
  for (const auto& [width, height] : {std::pair{0, 0}, {10, 5}, {-50, -50}, {400, 200}}) {
    const toolkit::ChartGeometry geometry =
        toolkit::LayOutChart(chart, width, height, {12, 40, 100, {20, 30}});
    for (const toolkit::BarGeometry& bar : geometry.bars) {
      for (const toolkit::Rect& part : bar.parts) {
        EXPECT_GE(part.width, 0);
        EXPECT_GE(part.height, 0);
      }
      EXPECT_GE(bar.row.height, 0);
    }
  }
  const toolkit::ChartGeometry wide =
      toolkit::LayOutChart(chart, 400, 200, {12, 40, 100, {20, 30}});
  // The two parts together exceed 64 bits, yet the bar still has to fill its 252 pixels exactly. A
  // wrapped sum would be negative and give no such width.
  EXPECT_EQ(wide.bars[0].parts[0].width + wide.bars[0].parts[1].width, 400 - 44 - 4 - 100);
  EXPECT_EQ(wide.bars[1].parts[0].width, 0);
}

}  // namespace
}  // namespace toolkit_tests
