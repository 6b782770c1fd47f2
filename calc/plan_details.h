// What a plan really costs, for the details window: the schedule month by month, the annualised
// rates, the three terms side by side, settling early (after the repaid instalments and in any
// month) and other ways to pay, as one text; and the schedule as CSV.
// Everything comes from the plan the main window shows for the same texts (CalculatePlan), in
// integer cents. A plan that is not listed (no amount above zero, a figure that is not finite,
// a total repayment of 1e11 yuan or more, a row with a negative figure) gives one of three
// notices in place of the text.
#pragma once

#include <cstdint>
#include <string>

// The details text for an amount text, a term (12, 18 or 24) and a repaid-count text, all as the
// main window holds them, and the details window's loan-rate text (null when the box is empty):
// CP936, lines ended by CR LF, columns by TAB; or one of the three notices.
std::string PlanDetailsText(const char* amountText, std::int32_t term, const char* repaidText,
                            const char* loanRateText = nullptr);
// false when the text is one of the notices (nothing to save).
bool PlanDetailsListed(const char* amountText, std::int32_t term);
// The schedule as CSV: UTF-8 with a byte-order mark, CR LF, plain numbers; empty when not listed.
std::string PlanScheduleCsv(const char* amountText, std::int32_t term);
// The name a save proposes for the schedule, CP936: 分期明细_12345.67元_18期.csv, the amount as
// the details' first line writes it without separators; empty when not listed.
std::string PlanFileName(const char* amountText, std::int32_t term);
