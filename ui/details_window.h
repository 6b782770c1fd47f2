// The details window as data: the key figures along the top in a larger type, the schedule on the
// left, the three terms, settling early, the other ways to pay, the chart of the terms and
// settling in any month on the right, all in a pane that scrolls when the window is smaller than
// them; the notice that stands in their place when the plan is not listed; and along the bottom
// edge the loan-rate box (with its label and unit) and two buttons.
#pragma once

#include "convert/cp936_literal.h"
#include "toolkit/window_description.h"

// The controls of the details window, by their stored names, in the order of its description.
enum class DetailsControl : int {
  明细表,
  分期对比表,
  提前还清表,
  其他还法表,
  各期还清表,
  贷款利率标签,
  贷款利率框,
  百分号标签,
  复制按钮,
  另存为按钮,
  年化利率单利,
  年化利率复利,
  总手续费,
  总还款金额,
  每月总共,
  提前还清说明,
  其他还法说明,
  分期图表,
  提示,
};

// The key figures' labels, first to last, and the caption each shows above its figure (CP936).
inline constexpr DetailsControl kKeyFigures[] = {
    DetailsControl::年化利率单利, DetailsControl::年化利率复利, DetailsControl::总手续费,
    DetailsControl::总还款金额,   DetailsControl::每月总共,
};
extern const char* const kKeyFigureCaptions[5];

// The chart's parts (CP936).
inline constexpr auto& kPrincipalPart = "本金"_cp936;
inline constexpr auto& kFeePart = "手续费"_cp936;

const toolkit::WindowDescription& DetailsWindow();
