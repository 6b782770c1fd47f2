// What is left to repay after the count typed into 编辑框2: the remaining count and, at the
// plan's rounded monthly total, the remaining total. There is none (the label is emptied) when
// the amount box is empty, the count box is empty, or nothing remains.
#pragma once

#include "calc/plan_state.h"
#include "calc/summary_text.h"

// Composes the remaining summary of the plan for the repaid text (CP936, null counting as
// empty) in summary; returns its zero-terminated text, or null when there is none.
const char* ComposeRemainingSummary(const PlanState& plan, bool amountPresent,
                                    const char* repaidText, SummaryText& summary);

// Reads both boxes and puts the remaining summary of the plan in planState into 标签5.
void ShowRemainingSummary();
