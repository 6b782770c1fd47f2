#include "ui/details_window.h"

#include "convert/cp936_literal.h"
#include "ui/details.h"

namespace {

using toolkit::Anchor;
using toolkit::ControlDescription;
using toolkit::ControlKind;
using toolkit::FontRequest;
using toolkit::TableColumn;

constexpr auto& kSimpleRate = "年化利率（单利）"_cp936;
constexpr auto& kCompoundRate = "年化利率（复利）"_cp936;
constexpr auto& kTotalFee = "总手续费"_cp936;
constexpr auto& kTotalRepayment = "总还款金额"_cp936;
constexpr auto& kMonthlyTotal = "每月总共"_cp936;

// Wide enough for a figure of up to nine digits before the point ("123,456,789.00") and for each
// header, so that every column shows at the default size.
constexpr int kCountWidth = 48;
constexpr int kMoneyWidth = 104;
constexpr int kRateWidth = 116;
constexpr int kRowHeight = 20;
constexpr int kMargin = 8;
// Room for the tables' frames, and in the schedule for a vertical scroll bar should a font
// make its rows taller than planned.
constexpr int kFrame = 4;
constexpr int kScrollBar = 20;

constexpr TableColumn kScheduleColumns[] = {
    {"期数"_cp936, kCountWidth},           {"本金"_cp936, kMoneyWidth, true},
    {"手续费"_cp936, kMoneyWidth, true},   {"应还"_cp936, kMoneyWidth, true},
    {"剩余应还"_cp936, kMoneyWidth, true},
};
constexpr TableColumn kTermsColumns[] = {
    {"分期"_cp936, kCountWidth},     {kMonthlyTotal, kMoneyWidth, true},
    {kTotalFee, kMoneyWidth, true},  {kTotalRepayment, kMoneyWidth, true},
    {kSimpleRate, kRateWidth, true}, {kCompoundRate, kRateWidth, true},
};
// The other ways' lines, each way's cells under no header of their own but the first; wide enough
// for the longest line of each ("不分期，每月还488.67元（日息0.05%）").
constexpr TableColumn kOtherWaysColumns[] = {
    {"还法"_cp936, 248},
    {"", 164},
    {"", 164},
    {"", 108},
};
// Settling in any month: the two practices side by side, each with its rate.
constexpr TableColumn kEverySettlementColumns[] = {
    {"何时还清"_cp936, 64},          {"剩余手续费一次收取"_cp936, 128, true},
    {kSimpleRate, kRateWidth, true}, {"只收当期手续费"_cp936, kMoneyWidth, true},
    {kSimpleRate, kRateWidth, true},
};
constexpr TableColumn kSettlementColumns[] = {
    {"收费方式"_cp936, 152},
    {"一次还清金额"_cp936, kMoneyWidth, true},
    {kSimpleRate, kRateWidth, true},
    {kCompoundRate, kRateWidth, true},
};

constexpr int Sum(std::span<const TableColumn> columns) {
  int width = 0;
  for (const TableColumn& column : columns) width += column.width;
  return width;
}

// A table's height for its header and rows.
constexpr int RowsHeight(int rows) {
  return (rows + 1) * kRowHeight + kFrame;
}

constexpr int kKeyFiguresHeight = 48;
constexpr int kTablesTop = kMargin + kKeyFiguresHeight + kMargin;
constexpr int kScheduleWidth = Sum(kScheduleColumns) + kFrame + kScrollBar;
constexpr int kScheduleHeight = RowsHeight(25);  // 24 months and 合计
constexpr int kTablesBottom = kTablesTop + kScheduleHeight;
constexpr int kRightLeft = kMargin + kScheduleWidth + kMargin + 4;
constexpr int kRightWidth = Sum(kOtherWaysColumns) + kFrame;
constexpr int kTermsHeight = RowsHeight(3);
constexpr int kHeadingTop = kTablesTop + kTermsHeight + kMargin;
constexpr int kSettlementTop = kHeadingTop + kRowHeight;
constexpr int kOtherWaysHeadingTop = kSettlementTop + RowsHeight(2) + kMargin;
constexpr int kOtherWaysTop = kOtherWaysHeadingTop + kRowHeight;
constexpr int kChartTop = kOtherWaysTop + RowsHeight(3) + kMargin;
constexpr int kContentWidth = kRightLeft + kRightWidth + kMargin;
constexpr int kChartHeight = kTablesBottom - kChartTop;
// Settling in any month, below everything else, so that the rest still shows without scrolling
// on a 1280 x 800 screen; only this table is below the fold there.
constexpr int kEveryTop = kTablesBottom + kMargin;
constexpr int kEveryHeight = RowsHeight(23);  // settling in month 2 to 24
constexpr int kContentHeight = kEveryTop + kEveryHeight + kMargin;
constexpr int kButtonBand = 44;
constexpr int kKeyFigureWidth = (kContentWidth - kMargin) / 5 - kMargin;

// Character height 16 px, bold, as the main window's summaries are drawn but larger.
constexpr FontRequest kKeyFigureFont{"Arial", 16, 700, 0, 3, 2, 1, 0x22};

constexpr ControlDescription Table(const char* name, toolkit::Rect rect,
                                   std::span<const TableColumn> columns,
                                   const char* accessibleName) {
  return {.kind = ControlKind::kTable,
          .name = name,
          .rect = rect,
          .inKeyboardOrder = true,
          .accessibleName = accessibleName,
          .columns = columns,
          .rowHeight = kRowHeight,
          .inPane = true};
}

constexpr ControlDescription KeyFigure(const char* name, int index) {
  return {.kind = ControlKind::kLabel,
          .name = name,
          .rect = {kMargin + index * (kKeyFigureWidth + kMargin), kMargin, kKeyFigureWidth,
                   kKeyFiguresHeight},
          .wordWrap = true,
          .font = kKeyFigureFont,
          .inPane = true};
}

constexpr ControlDescription Heading(const char* name, int top) {
  return {.kind = ControlKind::kLabel,
          .name = name,
          .rect = {kRightLeft, top, kRightWidth, kRowHeight},
          .inPane = true};
}

constexpr ControlDescription Button(const char* name, int fromRight, const char* caption) {
  return {.kind = ControlKind::kButton,
          .name = name,
          .rect = {fromRight, 36, 88, 28},  // left and top from the right and bottom edges
          .text = caption,
          .inKeyboardOrder = true,
          .anchor = Anchor::kBottomRight};
}

constexpr int Index(DetailsControl control) {
  return static_cast<int>(control);
}

constexpr ControlDescription kControls[] = {
    Table("明细表", {kMargin, kTablesTop, kScheduleWidth, kScheduleHeight}, kScheduleColumns,
          "每月还款明细"),
    Table("分期对比表", {kRightLeft, kTablesTop, Sum(kTermsColumns) + kFrame, kTermsHeight},
          kTermsColumns, "三种分期对比"),
    Table("提前还清表",
          {kRightLeft, kSettlementTop, Sum(kSettlementColumns) + kFrame, RowsHeight(2)},
          kSettlementColumns, "提前还清"),
    Table("其他还法表", {kRightLeft, kOtherWaysTop, kRightWidth, RowsHeight(3)}, kOtherWaysColumns,
          "其他还法"),
    Table("各期还清表",
          {kRightLeft, kEveryTop, Sum(kEverySettlementColumns) + kFrame, kEveryHeight},
          kEverySettlementColumns, "各期一次还清"),
    // The loan box with its label and unit, centred on the buttons' row and left of them; at the
    // least width the label still starts inside the window.
    {.kind = ControlKind::kLabel,
     .name = "贷款利率标签",
     .rect = {364, 34, 76, 24},  // left and top from the right and bottom edges
     .text = "贷款年利率："_cp936,
     .labelFor = Index(DetailsControl::贷款利率框),
     .anchor = Anchor::kBottomRight},
    {.kind = ControlKind::kEditBox,
     .name = "贷款利率框",
     .rect = {284, 34, 64, 24},
     .inKeyboardOrder = true,
     .sunkenEdge = true,
     .numberInput = true,
     .numberReading = toolkit::NumberReading::kValue,
     .accessibleName = "贷款年利率，单位为%",
     .anchor = Anchor::kBottomRight},
    {.kind = ControlKind::kLabel,
     .name = "百分号标签",
     .rect = {216, 34, 16, 24},
     .text = "%",
     .labelFor = Index(DetailsControl::贷款利率框),
     .anchor = Anchor::kBottomRight},
    Button("复制按钮", 192, "复制"_cp936),
    Button("另存为按钮", 96, "另存为…"_cp936),
    KeyFigure("年化利率单利", 0),
    KeyFigure("年化利率复利", 1),
    KeyFigure("总手续费", 2),
    KeyFigure("总还款金额", 3),
    KeyFigure("每月总共", 4),
    Heading("提前还清说明", kHeadingTop),
    Heading("其他还法说明", kOtherWaysHeadingTop),
    {.kind = ControlKind::kChart,
     .name = "分期图表",
     .rect = {kRightLeft, kChartTop, kRightWidth, kChartHeight},
     .inPane = true},
    {.kind = ControlKind::kLabel,
     .name = "提示",
     .rect = {kMargin, kMargin, kContentWidth - 2 * kMargin, 2 * kRowHeight},
     .font = kKeyFigureFont,
     .inPane = true},
};

constexpr toolkit::Binding kBindings[] = {
    {Index(DetailsControl::贷款利率框), toolkit::kEditContentChanged, RefreshDetails},
    {Index(DetailsControl::复制按钮), toolkit::kButtonClicked, CopyDetails},
    {Index(DetailsControl::另存为按钮), toolkit::kButtonClicked, SaveDetails},
};

// The frame and title bar a window system adds around the client area, allowed for generously:
// a horizontal scroll bar at the default size would hide the columns' ends.
constexpr int kFrameWidth = 16;
constexpr int kFrameHeight = 40;

}  // namespace

const char* const kKeyFigureCaptions[5] = {kSimpleRate, kCompoundRate, kTotalFee, kTotalRepayment,
                                           kMonthlyTotal};

const toolkit::WindowDescription& DetailsWindow() {
  static const toolkit::WindowDescription window{
      .name = "分期明细",
      .caption = "分期明细"_cp936,
      // With room for the pane's vertical scroll bar: the contents are taller than most screens.
      .width = kContentWidth + kScrollBar + kFrameWidth,
      .height = kContentHeight + kButtonBand + kFrameHeight,
      .escapeCloses = true,
      .iconResource = "DEFAULT_ICON",
      .controls = kControls,
      .bindings = kBindings,
      .resizable = true,
      // The loan box, the buttons and the schedule's first column stay in view.
      .minWidth = 380,
      .minHeight = 240,
      .pane = {kContentWidth, kContentHeight, kButtonBand},
  };
  return window;
}
