// What is left to repay after the count typed into 编辑框2, from the term and monthly total in
// planState, put into 标签5; the label is emptied when there is no amount or nothing remains.
#pragma once

void ShowRemainingSummary();
