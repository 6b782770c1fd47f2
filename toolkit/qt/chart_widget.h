// A chart drawn with QPainter from the toolkit's layout (LayOutChart): the legend, each bar's
// label, its two parts in two colours and its figures beside it, the marked bar's row framed.
// A screen reader reads it as an image named with every figure.
#pragma once

#include <QWidget>

#include "toolkit/chart_content.h"

namespace toolkit::qt {

class ChartWidget final : public QWidget {
 public:
  explicit ChartWidget(QWidget* parent);

  void SetContent(const ChartContent& content);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ChartContent content_;
};

}  // namespace toolkit::qt
