// The six-line summary of a plan, each line ended by CR LF: the monthly principal in the plain
// six-digit form, the monthly fee and total as money, a separator line, then the total fee and
// the total repayment, each after the term.
#pragma once

#include "calc/plan_state.h"
#include "calc/summary_text.h"

// Composes the summary of the plan in summary and returns its zero-terminated text.
const char* ComposeRepaymentSummary(const PlanState& plan, SummaryText& summary);

// Puts the summary of the plan in planState into the summary label 标签2.
void ShowRepaymentSummary();
