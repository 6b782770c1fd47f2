/*
 * Paints a chart afresh from its stored content. Each paint measures the texts with the widget's
 * current font, hands those widths and the widget's size to LayOutChart, and draws into the
 * rectangles it returns. SetContent only stores a copy, renames the widget for assistive
 * technology and schedules a repaint, so no layout is cached that a new size or font could make
 * stale.
 */
#include "toolkit/qt/chart_widget.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "toolkit/qt/cp936_text.h"
#include "toolkit/qt/qt_colour.h"

namespace toolkit::qt {
namespace {

QRect ToQRect(const Rect& rect) {
  return {rect.left, rect.top, rect.width, rect.height};
}

// The member pointer picks which text of a bar is measured; without bars the result is 0.
int Widest(const QFontMetrics& metrics, const std::vector<ChartBar>& bars,
           std::string ChartBar::*text) {
  int widest = 0;
  for (const ChartBar& bar : bars)
    widest = std::max(widest, metrics.horizontalAdvance(FromCp936(bar.*text)));
  return widest;
}

// The labels and figures measured in bold, as the marked bar's are drawn.
ChartMetrics Measured(const QFont& font, const ChartContent& content) {
  const QFontMetrics metrics(font);
  QFont boldFont = font;
  boldFont.setBold(true);
  const QFontMetrics bold(boldFont);
  ChartMetrics measured{metrics.height(), 0, 0, {0, 0}};
  // One average character is added to the widest label: 40 pixels and an average of 7 give 47.
  measured.labelWidth = Widest(bold, content.bars, &ChartBar::label) + metrics.averageCharWidth();
  measured.figuresWidth = Widest(bold, content.bars, &ChartBar::figures);
  // The legend takes its names from the first bar, so front() needs at least one.
  if (!content.bars.empty()) {
    for (std::size_t part = 0; part < 2; ++part)
      measured.legendWidths[part] =
          metrics.horizontalAdvance(FromCp936(content.bars.front().parts[part].name));
  }
  return measured;
}

}  // namespace

ChartWidget::ChartWidget(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
}

void ChartWidget::SetContent(const ChartContent& content) {
  content_ = content;
  setAccessibleName(FromCp936(ChartAccessibleName(content_)));
  update();
}

void ChartWidget::paintEvent(QPaintEvent*) {
  if (content_.bars.empty()) return;
  QPainter painter(this);
  const ChartGeometry geometry =
      LayOutChart(content_, width(), height(), Measured(font(), content_));
  painter.setPen(palette().color(QPalette::WindowText));
  // The legend comes before the bars while the painter's font is still the regular one it was
  // measured in.
  for (std::size_t part = 0; part < 2; ++part) {
    painter.fillRect(ToQRect(geometry.swatches[part]), ToQColor(kPartColours[part]));
    painter.drawText(ToQRect(geometry.legendTexts[part]), Qt::AlignLeft | Qt::AlignVCenter,
                     FromCp936(content_.bars.front().parts[part].name));
  }
  for (std::size_t i = 0; i < geometry.bars.size(); ++i) {
    const BarGeometry& bar = geometry.bars[i];
    const ChartBar& content = content_.bars[i];
    const bool marked = static_cast<int>(i) == content_.markedBar;
    // The ground goes down first, since it would cover the row's texts and parts if filled later.
    if (marked) painter.fillRect(ToQRect(bar.row), ToQColor(kMarkedGround));
    QFont font = painter.font();
    // The painter keeps its font from one bar to the next, so bold must also be switched off after
    // the marked bar.
    font.setBold(marked);
    painter.setFont(font);
    painter.drawText(ToQRect(bar.label), Qt::AlignLeft | Qt::AlignVCenter,
                     FromCp936(content.label));
    for (std::size_t part = 0; part < 2; ++part)
      painter.fillRect(ToQRect(bar.parts[part]), ToQColor(kPartColours[part]));
    painter.drawText(ToQRect(bar.figures), Qt::AlignLeft | Qt::AlignVCenter,
                     FromCp936(content.figures));
  }
}

}  // namespace toolkit::qt
