// What a table holds, and the text its rows are copied as. The program sets the rows; the toolkit
// keeps them, and every backend draws them from this record.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace toolkit {

inline constexpr int kNoRow = -1;

struct TableContent {
  std::vector<std::vector<std::string>> rows;  // CP936 cells, one for each column
  int setApartRow = kNoRow;  // drawn apart from the others (bold, a line above), as totals are
  int markedRow = kNoRow;    // the row the rest of the window is about
};

// The rows given, in the table's order whatever order they come in, each row's cells with a TAB
// between them and the row ended by CR LF: what a spreadsheet takes as rows and columns. Rows the
// table does not have, and a row given twice, add nothing.
std::string RowsText(const TableContent& table, std::span<const int> rows);
// Every row, as RowsText writes them.
std::string AllRowsText(const TableContent& table);

}  // namespace toolkit
