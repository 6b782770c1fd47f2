// The fixed CP936 texts of the details. Its colons, commas and brackets are full-width; the
// schedule's CSV header is UTF-8, as the file is.
#pragma once

#include "calc/line_end.h"
#include "convert/cp936_literal.h"

// RowsOfLines splits lines at this character, so a TAB inside a caption would add a cell.
inline constexpr char kTab = '\t';

inline constexpr auto& kTooLargeNotice = "金额过大，无法列出明细"_cp936;
inline constexpr auto& kTooSmallNotice = "金额过小，无法列出明细"_cp936;

inline constexpr auto& kDetailsCaption = "分期明细："_cp936;
inline constexpr auto& kYuanComma = "元，"_cp936;
inline constexpr auto& kTermUnit = "期"_cp936;
// The proposed file name: 分期明细_12345.67元_18期.csv
inline constexpr auto& kFileNamePrefix = "分期明细_"_cp936;
// Follows the ungrouped amount in the file name, where the underscore separates it from the term.
inline constexpr auto& kFileNameYuan = "元_"_cp936;
inline constexpr char kFileNameEnd[] = ".csv";
inline constexpr auto& kColon = "："_cp936;
inline constexpr char kPercent[] = "%";
inline constexpr auto& kSimpleRateCaption = "年化利率（单利）"_cp936;
inline constexpr auto& kCompoundRateCaption = "年化利率（复利）"_cp936;
inline constexpr auto& kTailNote = "本金和手续费的尾差计入最后一期。"_cp936;

// Five columns, in the order in which AppendSchedule writes the cells of a month.
inline constexpr auto& kScheduleHeader = "期数\t本金\t手续费\t应还\t剩余应还"_cp936;
inline constexpr auto& kTotalsCaption = "合计"_cp936;

// Four of the five columns; AppendTerms adds the last one from kSimpleRateCaption.
inline constexpr auto& kTermsHeader = "分期\t每月总共\t总手续费\t总还款金额"_cp936;
inline constexpr auto& kNotListedFigure = "—"_cp936;

// These three captions enclose two numbers, as in "已还5期，第6期一次还清：".
inline constexpr auto& kRepaidCaption = "已还"_cp936;
inline constexpr auto& kSettledInCaption = "期，第"_cp936;
inline constexpr auto& kSettledAtOnceCaption = "期一次还清："_cp936;
inline constexpr auto& kAllFeesCaption = "剩余手续费一次收取"_cp936;
inline constexpr auto& kCurrentFeeCaption = "只收当期手续费"_cp936;

inline constexpr auto& kSettlementTableHeader =
    "何时还清\t剩余手续费一次收取\t年化利率（单利）\t只收当期手续费\t年化利率（单利）"_cp936;
inline constexpr auto& kMonthOrdinal = "第"_cp936;

// The amount, kYuanComma and the term stand between this and kOtherWaysTermEnd, which closes the
// bracket opened here.
inline constexpr auto& kOtherWaysCaption = "其他还法（同为"_cp936;
inline constexpr auto& kOtherWaysTermEnd = "期）："_cp936;
inline constexpr auto& kFeeAtOnceCaption = "手续费首期一次收取"_cp936;
inline constexpr auto& kRevolvingCaption = "不分期，每月还"_cp936;
// The daily rate is fixed text, so it has to be kept in step with the rate RevolveAtMonthlyPayment
// charges.
inline constexpr auto& kRevolvingDailyRate = "元（日息0.05%）"_cp936;
inline constexpr auto& kMonthsToRepay = "个月还清"_cp936;
// The limit of 600 months is likewise fixed text.
inline constexpr auto& kNotRepaidInTime = "600个月内还不清"_cp936;
inline constexpr auto& kInterestCaption = "利息"_cp936;
inline constexpr auto& kYuan = "元"_cp936;
inline constexpr auto& kLoanCaption = "消费贷款（年利率"_cp936;
// Starts with the percent sign, which is why the loan rate before it is written without one.
inline constexpr auto& kLoanKind = "%，等额本息）"_cp936;
inline constexpr auto& kMonthlyCaption = "每月"_cp936;
// The direction is in the words, so the amount after either caption is written without a minus
// sign.
inline constexpr auto& kCheaperCaption = "比分期少"_cp936;
inline constexpr auto& kDearerCaption = "比分期多"_cp936;
inline constexpr auto& kSameCostCaption = "与分期相同"_cp936;
inline constexpr auto& kLoanRatePrompt = "消费贷款：输入贷款年利率后比较"_cp936;

// The UTF-8 byte order mark, by which spreadsheet programs recognise the encoding of the file.
inline constexpr char kCsvByteOrderMark[] = "\xEF\xBB\xBF";
// Plain literals here, without the CP936 conversion, because the CSV is UTF-8.
inline constexpr char kCsvHeader[] = "期数,本金,手续费,应还,剩余应还";
inline constexpr char kCsvTotalsCaption[] = "合计";
