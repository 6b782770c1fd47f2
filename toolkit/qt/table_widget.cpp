/*
 * Fills a read-only Qt table from the toolkit's content and draws its set-apart row. The
 * constructor fixes the columns once, remembering which hold figures; each later SetContent keeps
 * a copy of the content, sets the row count and builds fresh items row by row from that copy. The
 * delegate draws the line over the set-apart row, so it must be told the row number with every new
 * content. Texts come in as CP936 and are converted on their way into Qt.
 */
#include "toolkit/qt/table_widget.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QHeaderView>
#include <QModelIndexList>
#include <QPainter>
#include <QStringList>
#include <QStyledItemDelegate>
#include <algorithm>

#include "toolkit/qt/cp936_text.h"
#include "toolkit/qt/qt_colour.h"

namespace toolkit::qt {
namespace {

constexpr Qt::Alignment kFigureAlignment = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kTextAlignment = Qt::AlignLeft | Qt::AlignVCenter;

// Draws a line along the top of the set-apart row's cells, as under a column of sums on paper.
class SetApartDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  int setApartRow = kNoRow;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    // The cell goes first, or its background would cover the line.
    QStyledItemDelegate::paint(painter, option, index);
    if (index.row() != setApartRow) return;
    painter->save();
    painter->setPen(option.palette.color(QPalette::Text));
    painter->drawLine(option.rect.topLeft(), option.rect.topRight());
    painter->restore();
  }
};

}  // namespace

TableWidget::TableWidget(const ControlDescription& control, QWidget* parent)
    : QTableWidget(0, static_cast<int>(control.columns.size()), parent) {
  QStringList headers;
  for (const TableColumn& column : control.columns) {
    headers.append(FromCp936(column.header == nullptr ? "" : column.header));
    figureColumns_.push_back(column.figure);
  }
  setHorizontalHeaderLabels(headers);
  for (int i = 0; i < columnCount(); ++i) {
    setColumnWidth(i, control.columns[static_cast<std::size_t>(i)].width);
    // The header items exist only since the labels were set above.
    horizontalHeaderItem(i)->setTextAlignment(
        figureColumns_[static_cast<std::size_t>(i)] ? kFigureAlignment : kTextAlignment);
  }
  // The last column fills what is left, whatever width it was given.
  horizontalHeader()->setStretchLastSection(true);
  horizontalHeader()->setHighlightSections(false);
  verticalHeader()->hide();
  if (control.rowHeight > 0) {
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(control.rowHeight);
    horizontalHeader()->setFixedHeight(control.rowHeight);
  }
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  // Tab leaves the table for the next control, as everywhere in the window.
  setTabKeyNavigation(false);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  // The table does not take ownership of a delegate; being its parent, it frees it all the same.
  setItemDelegate(new SetApartDelegate(this));
}

void TableWidget::SetContent(const TableContent& content) {
  content_ = content;
  // Otherwise the old selection would stay on rows that now hold other content.
  clearSelection();
  setRowCount(static_cast<int>(content_.rows.size()));
  static_cast<SetApartDelegate*>(itemDelegate())->setApartRow = content_.setApartRow;
  for (int row = 0; row < rowCount(); ++row) FillRow(row);
}

void TableWidget::FillRow(int row) {
  const std::vector<std::string>& cells = content_.rows[static_cast<std::size_t>(row)];
  QFont bold = font();
  bold.setBold(true);
  for (int column = 0; column < columnCount(); ++column) {
    const auto index = static_cast<std::size_t>(column);
    // A row with fewer cells than columns ends in blanks, and cells beyond the columns are
    // dropped: three cells in a table of two columns show two.
    auto* item = new QTableWidgetItem(index < cells.size() ? FromCp936(cells[index]) : QString());
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setTextAlignment(figureColumns_[index] ? kFigureAlignment : kTextAlignment);
    if (row == content_.setApartRow || row == content_.markedRow) item->setFont(bold);
    if (row == content_.markedRow) item->setBackground(ToQColor(kMarkedGround));
    setItem(row, column, item);
  }
}

std::vector<int> TableWidget::SelectedRows() const {
  std::vector<int> rows;
  // Rows come in the selection's order, not necessarily from the top.
  for (const QModelIndex& index : selectionModel()->selectedRows()) rows.push_back(index.row());
  return rows;
}

}  // namespace toolkit::qt
