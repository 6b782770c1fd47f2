// The fixed CP936 texts of the details. Its colons, commas and brackets are full-width; the
// schedule's CSV header is UTF-8, as the file is.
#pragma once

inline constexpr char kTab = '\t';
inline constexpr char kDetailsLineEnd[] = "\r\n";

inline constexpr char kNoAmountNotice[] =
    "\xC7\xEB\xCA\xE4\xC8\xEB\xCD\xB8\xD6\xA7\xBD\xF0\xB6\xEE";  // 请输入透支金额
// 金额过大，无法列出明细
inline constexpr char kTooLargeNotice[] =
    "\xBD\xF0\xB6\xEE\xB9\xFD\xB4\xF3\xA3\xAC\xCE\xDE\xB7\xA8\xC1\xD0\xB3\xF6\xC3\xF7\xCF\xB8";

inline constexpr char kDetailsCaption[] = "\xB7\xD6\xC6\xDA\xC3\xF7\xCF\xB8\xA3\xBA";  // 分期明细：
inline constexpr char kYuanComma[] = "\xD4\xAA\xA3\xAC";                               // 元，
inline constexpr char kTermUnit[] = "\xC6\xDA";                                        // 期
// The proposed file name: 分期明细_12345.67元_18期.csv
inline constexpr char kFileNamePrefix[] = "\xB7\xD6\xC6\xDA\xC3\xF7\xCF\xB8_";  // 分期明细_
inline constexpr char kFileNameYuan[] = "\xD4\xAA_";                            // 元_
inline constexpr char kFileNameEnd[] = ".csv";
inline constexpr char kColon[] = "\xA3\xBA";  // ：
inline constexpr char kPercent[] = "%";
inline constexpr char kSimpleRateCaption[] =
    "\xC4\xEA\xBB\xAF\xC0\xFB\xC2\xCA\xA3\xA8\xB5\xA5\xC0\xFB\xA3\xA9";  // 年化利率（单利）
inline constexpr char kCompoundRateCaption[] =
    "\xC4\xEA\xBB\xAF\xC0\xFB\xC2\xCA\xA3\xA8\xB8\xB4\xC0\xFB\xA3\xA9";  // 年化利率（复利）
inline constexpr char kTailNote[] =
    "\xB1\xBE\xBD\xF0\xBA\xCD\xCA\xD6\xD0\xF8\xB7\xD1\xB5\xC4\xCE\xB2\xB2\xEE\xBC\xC6\xC8\xEB"
    "\xD7\xEE\xBA\xF3\xD2\xBB\xC6\xDA\xA1\xA3";  // 本金和手续费的尾差计入最后一期。

inline constexpr char kScheduleHeader[] =
    "\xC6\xDA\xCA\xFD\t\xB1\xBE\xBD\xF0\t\xCA\xD6\xD0\xF8\xB7\xD1\t\xD3\xA6\xBB\xB9\t"
    "\xCA\xA3\xD3\xE0\xD3\xA6\xBB\xB9";  // 期数 本金 手续费 应还 剩余应还
inline constexpr char kTotalsCaption[] = "\xBA\xCF\xBC\xC6";  // 合计

inline constexpr char kTermsHeader[] =
    "\xB7\xD6\xC6\xDA\t\xC3\xBF\xD4\xC2\xD7\xDC\xB9\xB2\t\xD7\xDC\xCA\xD6\xD0\xF8\xB7\xD1\t"
    "\xD7\xDC\xBB\xB9\xBF\xEE\xBD\xF0\xB6\xEE";  // 分期 每月总共 总手续费 总还款金额
inline constexpr char kNotListedFigure[] = "\xA1\xAA";  // —

inline constexpr char kRepaidCaption[] = "\xD2\xD1\xBB\xB9";             // 已还
inline constexpr char kSettledInCaption[] = "\xC6\xDA\xA3\xAC\xB5\xDA";  // 期，第
inline constexpr char kSettledAtOnceCaption[] =
    "\xC6\xDA\xD2\xBB\xB4\xCE\xBB\xB9\xC7\xE5\xA3\xBA";  // 期一次还清：
inline constexpr char kAllFeesCaption[] =
    "\xCA\xA3\xD3\xE0\xCA\xD6\xD0\xF8\xB7\xD1\xD2\xBB\xB4\xCE\xCA\xD5\xC8\xA1";  // 剩余手续费一次收取
inline constexpr char kCurrentFeeCaption[] =
    "\xD6\xBB\xCA\xD5\xB5\xB1\xC6\xDA\xCA\xD6\xD0\xF8\xB7\xD1";  // 只收当期手续费

inline constexpr char kCsvByteOrderMark[] = "\xEF\xBB\xBF";
inline constexpr char kCsvHeader[] =
    "\xE6\x9C\x9F\xE6\x95\xB0,\xE6\x9C\xAC\xE9\x87\x91,\xE6\x89\x8B\xE7\xBB\xAD\xE8\xB4\xB9,"
    "\xE5\xBA\x94\xE8\xBF\x98,\xE5\x89\xA9\xE4\xBD\x99\xE5\xBA\x94\xE8\xBF\x98";  // 期数,本金,手续费,应还,剩余应还
inline constexpr char kCsvTotalsCaption[] = "\xE5\x90\x88\xE8\xAE\xA1";  // 合计
