// What the labels show, byte for byte (CP936), in the scenarios.
#pragma once

#include "tests/support/expected_summaries.h"

namespace scenarios::texts {

inline constexpr ExpectedText kPrompt = Kept(Cp936("请输入透支金额"));
inline constexpr ExpectedText kYuan = Kept(Cp936("元"));
inline constexpr ExpectedText kRepaid = Kept(Cp936("已偿还:"));
inline constexpr ExpectedText kInstalments = Kept(Cp936("期"));

// clang-format off
inline constexpr ExpectedText kAmount100Term24 =
    Kept(RepaymentSummary("4.17",   "0.72",   "4.89",   "24", "17.28",  "117.28"));
// The figures follow from one another: 100 / 12 = 8.33, 8.33 + 0.65 = 8.98, 12 x 0.65 = 7.80 and
// 100 + 7.80 = 107.80.
inline constexpr ExpectedText kAmount100Term12 =
    Kept(RepaymentSummary("8.33",   "0.65",   "8.98",   "12", "7.80",   "107.80"));
// The fifth figure does not come from the rounded second one: 24 x 0.01 would be 0.24, while the
// unrounded 0.0072 x 24 gives 0.17.
inline constexpr ExpectedText kAmount1Term24 =
    Kept(RepaymentSummary("0.04",   "0.01",   "0.05",   "24", "0.17",   "1.17"));
// The first figure is a bare 0, unlike the 0.00 of the others.
inline constexpr ExpectedText kAmount0Term24 =
    Kept(RepaymentSummary("0",      "0.00",   "0.00",   "24", "0.00",   "0.00"));
inline constexpr ExpectedText kAmount100_5Term24 =
    Kept(RepaymentSummary("4.19",   "0.72",   "4.91",   "24", "17.37",  "117.87"));
inline constexpr ExpectedText kAmount100_5Term12 =
    Kept(RepaymentSummary("8.38",   "0.65",   "9.03",   "12", "7.84",   "108.34"));
// 1.#INF is how the older Microsoft C runtime spells infinity; the term stays an ordinary number.
inline constexpr ExpectedText kInfiniteTerm24 =
    Kept(RepaymentSummary("1.#INF", "1.#INF", "1.#INF", "24", "1.#INF", "1.#INF"));

// After 3 repaid: amount and term in the name.
inline constexpr ExpectedText kRemaining21Of1 = Kept(RemainingSummary("21", "1.05"));
// Worked from the rounded instalment: 21 x 4.89 = 102.69, where 117.28 x 21 / 24 would give
// 102.62.
inline constexpr ExpectedText kRemaining21Of100 = Kept(RemainingSummary("21", "102.69"));
inline constexpr ExpectedText kRemaining9Of100 = Kept(RemainingSummary("9", "80.82"));
// Of 18 instalments 15 are left: 15 x 6.26 = 93.90.
inline constexpr ExpectedText kRemaining15Of100 = Kept(RemainingSummary("15", "93.90"));
// clang-format on

// Pasted inputs.
inline constexpr ExpectedText kFullWidth100 = Kept(Cp936("１００"));

}  // namespace scenarios::texts
