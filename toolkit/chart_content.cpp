/*
 * Turns a chart of two-part horizontal bars into one line of text and into the rectangles to draw
 * it with. Both functions are pure: they read the content and metrics passed in and keep no state.
 * The layout puts a legend on top and one row per bar below it, in the order given, all bars
 * sharing one scale set by the largest total.
 */
#include "toolkit/chart_content.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "convert/cp936_literal.h"

namespace toolkit {
namespace {

constexpr auto& kLabelColon = "："_cp936;
constexpr auto& kPartComma = "，"_cp936;
constexpr auto& kBarSemicolon = "；"_cp936;

// A negative value counts as zero, so it cannot shorten the other part or give a negative width.
std::int64_t Length(std::int64_t value) {
  return std::max<std::int64_t>(0, value);
}

// The two parts together, kept at the largest value rather than wrapping.
std::int64_t Total(const ChartBar& bar) {
  const std::int64_t first = Length(bar.parts[0].value);
  const std::int64_t second = Length(bar.parts[1].value);
  // Compared by subtraction because the sum itself could overflow; second is never negative, so
  // the subtraction cannot.
  if (first > std::numeric_limits<std::int64_t>::max() - second)
    return std::numeric_limits<std::int64_t>::max();
  return first + second;
}

// room * value / largest, for 0 <= value <= largest: at most room.
int Scaled(int room, std::int64_t value, std::int64_t largest) {
  if (largest <= 0 || room <= 0) return 0;
  const long double share = static_cast<long double>(value) / static_cast<long double>(largest);
  // The cast drops the fraction; the clamp keeps any rounding inside the room.
  return std::clamp(static_cast<int>(share * room), 0, room);
}

int Positive(int length) {
  return std::max(0, length);
}

}  // namespace

std::string ChartAccessibleName(const ChartContent& chart) {
  std::string name;
  for (std::size_t i = 0; i < chart.bars.size(); ++i) {
    const ChartBar& bar = chart.bars[i];
    if (i > 0) name += kBarSemicolon;
    name += bar.label;
    name += kLabelColon;
    name += bar.parts[0].name;
    name += bar.parts[0].figure;
    name += kPartComma;
    name += bar.parts[1].name;
    name += bar.parts[1].figure;
  }
  return name;
}

ChartGeometry LayOutChart(const ChartContent& chart, int width, int height,
                          const ChartMetrics& metrics) {
  ChartGeometry geometry;
  const int text = Positive(metrics.textHeight);
  const int gap = std::max(2, text / 3);
  const int barStart = Positive(metrics.labelWidth) + gap;
  int legendLeft = barStart;
  for (std::size_t part = 0; part < 2; ++part) {
    geometry.swatches[part] = {legendLeft, 0, text, text};
    geometry.legendTexts[part] = {legendLeft + text + gap, 0, Positive(metrics.legendWidths[part]),
                                  text};
    legendLeft += text + gap + geometry.legendTexts[part].width + 3 * gap;
  }
  // The legend stands even without bars; returning here also keeps the row height from dividing by
  // zero.
  if (chart.bars.empty()) return geometry;
  const int top = text + gap;
  // Rows no taller than three lines of text, so that a tall chart keeps its bars together at
  // the top rather than spread over it.
  const int rowHeight =
      std::min(Positive(height - top) / static_cast<int>(chart.bars.size()), 3 * text);
  // With text 15, gap 5, height 100 and two bars, rows are 40 high and bars 22, centred 9 below
  // the row's top.
  const int thickness = std::clamp(rowHeight - gap, 0, text + text / 2);
  const int room = Positive(width - barStart - gap - Positive(metrics.figuresWidth));
  // Stays 0 when every total is zero, and Scaled then gives empty bars.
  std::int64_t largest = 0;
  for (const ChartBar& bar : chart.bars) largest = std::max(largest, Total(bar));
  int rowTop = top;
  for (const ChartBar& bar : chart.bars) {
    BarGeometry placed;
    placed.row = {0, rowTop, Positive(width), rowHeight};
    placed.label = {0, rowTop, Positive(metrics.labelWidth), rowHeight};
    const int barTop = rowTop + (rowHeight - thickness) / 2;
    const int whole = Scaled(room, Total(bar), largest);
    const int first = std::min(whole, Scaled(room, Length(bar.parts[0].value), largest));
    placed.parts[0] = {barStart, barTop, first, thickness};
    // Takes the remainder instead of being scaled itself, so the parts always add up to the whole:
    // values 1 and 2 in a room of 100 give 33 and 67, not 66.
    placed.parts[1] = {barStart + first, barTop, whole - first, thickness};
    placed.figures = {barStart + whole + gap, rowTop, Positive(metrics.figuresWidth), rowHeight};
    geometry.bars.push_back(placed);
    rowTop += rowHeight;
  }
  return geometry;
}

}  // namespace toolkit
