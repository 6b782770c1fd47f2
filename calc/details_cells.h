// The pieces every block of the details text is written with: whole numbers, money in cents,
// percentages in hundredths, TAB before a cell and CR LF after a line. The blocks are written
// from records of figures, so that a table can show the same figures as rows.
#pragma once

#include <cstdint>
#include <string>

void AppendInteger(std::string& text, std::int64_t value);
// Hundredths of a percent as the figure alone ("3.60"), then with the sign ("3.60%").
void AppendPercentFigure(std::string& text, std::int64_t hundredths);
void AppendPercent(std::string& text, std::int64_t hundredths);
// A TAB, then the cents as grouped money ("1,024.45").
void AppendMoneyCell(std::string& text, std::int64_t cents);
void EndLine(std::string& text);
