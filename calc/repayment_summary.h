// The six-line summary of the plan in planState, put into the summary label 标签2.
#pragma once

void ShowRepaymentSummary();
