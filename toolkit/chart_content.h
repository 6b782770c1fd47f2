// What a chart shows, how a screen reader names it, and where its bars go. A chart is horizontal
// bars, one for each item, of two parts each (such as principal and fee), every bar scaled
// against the longest; the figures are written beside each bar, and one bar may be marked. The
// geometry is plain numbers in whatever pixels the backend draws in, so every backend lays the
// chart out alike and only paints it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/window_description.h"

namespace toolkit {

inline constexpr int kNoBar = -1;

struct ChartPart {
  std::string name;    // CP936, the legend's and the screen reader's ("本金")
  std::int64_t value;  // the length, in any unit; a negative value counts as 0
  std::string figure;  // CP936, the value as the screen reader reads it ("10,000.00")
};

struct ChartBar {
  std::string label;  // CP936, left of the bar ("12期")
  std::array<ChartPart, 2> parts;
  std::string figures;  // CP936, written beside the bar
};

struct ChartContent {
  std::vector<ChartBar> bars;
  int markedBar = kNoBar;
};

// The chart for a screen reader, CP936: each bar as its label, "：", and its parts as name and
// figure with "，" between them; bars with "；" between them ("12期：本金10,000.00，手续费780.00；
// 18期：…"). Empty without bars.
std::string ChartAccessibleName(const ChartContent& chart);

// What the backend measured in its font, in its pixels.
struct ChartMetrics {
  int textHeight;                   // a line of text
  int labelWidth;                   // the widest label
  int figuresWidth;                 // the widest figures
  std::array<int, 2> legendWidths;  // each part's name
};

struct BarGeometry {
  Rect label;
  std::array<Rect, 2> parts;  // side by side, the first from the bars' common start
  Rect figures;               // just after the bar's end
  Rect row;                   // the bar's whole row, for the mark
};

struct ChartGeometry {
  std::array<Rect, 2> swatches;     // the legend: a square in each part's colour
  std::array<Rect, 2> legendTexts;  // and its name
  std::vector<BarGeometry> bars;
};

// The legend along the top, then the bars in rows of equal height, at most three lines of text
// each. Empty rectangles where there
// is no room; nothing is ever negative in size.
ChartGeometry LayOutChart(const ChartContent& chart, int width, int height,
                          const ChartMetrics& metrics);

}  // namespace toolkit
