// The fixed CP936 texts of the two summaries. The repayment summary's colons are ASCII, the
// remaining summary's are full-width (0xA3 0xBA).
#pragma once

inline constexpr char kLineEnd[] = "\r\n";

inline constexpr char kPrincipalCaption[] =
    "\xC3\xBF\xD4\xC2\xBB\xB9\xC7\xB7\xBF\xEE:";  // 每月还欠款:
inline constexpr char kMonthlyFeeCaption[] =
    "\xC3\xBF\xD4\xC2\xCA\xD6\xD0\xF8\xB7\xD1:";  // 每月手续费:
inline constexpr char kMonthlyTotalCaption[] = "\xC3\xBF\xD4\xC2\xD7\xDC\xB9\xB2:";  // 每月总共:
inline constexpr char kSeparatorLine[] =
    "\xA1\xAA\xA1\xAA\xA1\xAA\xA1\xAA\xA1\xAA\xA1\xAA\xA1\xAA\xA1\xAA";  // ————————
inline constexpr char kTotalFeeCaption[] =
    "\xC6\xDA\xD7\xDC\xCA\xD6\xD0\xF8\xB7\xD1:";  // 期总手续费:
inline constexpr char kTotalRepaymentCaption[] =
    "\xC6\xDA\xD7\xDC\xBB\xB9\xBF\xEE\xBD\xF0\xB6\xEE:";  // 期总还款金额:

inline constexpr char kRemainingCountCaption[] =
    "\xCA\xA3\xD3\xE0\xB7\xD6\xC6\xDA\xA3\xBA";  // 剩余分期：
inline constexpr char kRemainingTotalCaption[] =
    "\xCA\xA3\xD3\xE0\xBB\xB9\xBF\xEE\xD7\xDC\xB6\xEE\xA3\xBA";  // 剩余还款总额：
