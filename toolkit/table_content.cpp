/*
 * Writes table rows as tab-separated lines; both public functions build their text through
 * AppendRow, so copied selections and whole tables have the same form.
 */
#include "toolkit/table_content.h"

#include <algorithm>
#include <vector>

namespace toolkit {
namespace {

void AppendRow(std::string& text, const std::vector<std::string>& cells) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) text += '\t';
    text += cells[i];
  }
  text += "\r\n";
}

}  // namespace

std::string RowsText(const TableContent& table, std::span<const int> rows) {
  std::vector<int> ordered(rows.begin(), rows.end());
  std::sort(ordered.begin(), ordered.end());
  // unique drops only neighbouring repeats, so the sort has to come first: rows 3, 1, 3 become 1,
  // 3, 3 and then 1, 3.
  ordered.erase(std::unique(ordered.begin(), ordered.end()), ordered.end());
  std::string text;
  for (const int row : ordered) {
    if (row >= 0 && row < static_cast<int>(table.rows.size()))
      AppendRow(text, table.rows[static_cast<std::size_t>(row)]);
  }
  return text;
}

std::string AllRowsText(const TableContent& table) {
  std::string text;
  for (const std::vector<std::string>& cells : table.rows) AppendRow(text, cells);
  return text;
}

}  // namespace toolkit
