// The details window as data: one read-only text filling the window, and along its bottom edge
// the loan-rate box (with its label and unit) and two buttons, all following the window's size.
#pragma once

#include "toolkit/window_description.h"

// The controls of the details window, by their stored names, in the order of its description.
enum class DetailsControl : int {
  明细文本,
  贷款利率标签,
  贷款利率框,
  百分号标签,
  复制按钮,
  另存为按钮,
};

const toolkit::WindowDescription& DetailsWindow();
