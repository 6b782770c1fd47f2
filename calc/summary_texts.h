// The fixed CP936 texts of the two summaries. The repayment summary's colons are ASCII, the
// remaining summary's are full-width.
#pragma once

#include "calc/line_end.h"
#include "convert/cp936_literal.h"

// What 标签2 shows until an amount is typed; the details show it in place of a plan too.
inline constexpr auto& kAmountPrompt = "请输入透支金额"_cp936;

inline constexpr auto& kPrincipalCaption = "每月还欠款:"_cp936;
inline constexpr auto& kMonthlyFeeCaption = "每月手续费:"_cp936;
inline constexpr auto& kMonthlyTotalCaption = "每月总共:"_cp936;
inline constexpr auto& kSeparatorLine = "————————"_cp936;
inline constexpr auto& kTotalFeeCaption = "期总手续费:"_cp936;
inline constexpr auto& kTotalRepaymentCaption = "期总还款金额:"_cp936;

inline constexpr auto& kRemainingCountCaption = "剩余分期："_cp936;
inline constexpr auto& kRemainingTotalCaption = "剩余还款总额："_cp936;
