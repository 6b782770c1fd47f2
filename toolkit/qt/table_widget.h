// A table as a read-only QTableWidget: column headers from the description, figure columns
// right-aligned, whole rows selected, the set-apart row bold under a line, the marked row tinted.
// Assistive technology sees Qt's table (AT-SPI's Table interface) with the headers as headers.
#pragma once

#include <QTableWidget>
#include <vector>

#include "toolkit/table_content.h"
#include "toolkit/window_description.h"

namespace toolkit::qt {

class TableWidget final : public QTableWidget {
 public:
  TableWidget(const ControlDescription& control, QWidget* parent);

  void SetContent(const TableContent& content);
  const TableContent& Content() const { return content_; }
  std::vector<int> SelectedRows() const;

 private:
  void FillRow(int row);

  std::vector<bool> figureColumns_;
  TableContent content_;
};

}  // namespace toolkit::qt
