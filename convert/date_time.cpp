#include "convert/date_time.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "convert/cp936_literal.h"
#include "convert/text_copy.h"

namespace {

// The convertible range: 1 January 100 to 31 December 9999.
constexpr double kFirstDay = -657434;
constexpr double kLastDay = 2958465;
constexpr std::int64_t kSecondsPerDay = 86400;
// Day 0, 30 December 1899, counted from 1 January 1970.
constexpr std::int64_t kDayZeroFromUnixEpoch = -25569;

struct CivilDate {
  std::int64_t year;
  int month;
  int day;
};

// The proleptic Gregorian date of a day counted from 1 January 1970, through the 400-year era
// that begins on 1 March of year 0.
CivilDate CivilFromDays(std::int64_t days) {
  const std::int64_t z = days + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t dayOfEra = z - era * 146097;
  const std::int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;  // 0 is March
  const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
  const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
  return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

char* AppendNumber(char* out, std::int64_t number, const char* unit) {
  out = std::to_chars(out, out + 24, number).ptr;
  *out++ = unit[0];
  *out++ = unit[1];
  return out;
}

}  // namespace

char* FormatDateTime(double dayCount) {
  // Clamp to the convertible range; a NaN counts as the last day.
  double d = dayCount;
  if (d > kLastDay || std::isnan(d)) {
    d = kLastDay;
  } else if (d < kFirstDay) {
    d = kFirstDay;
  }
  // Break the count up to the nearest second: the whole days give the date; the fraction's
  // magnitude is the time of day, also for a negative count (-1.25 is 29 December 1899 at 6
  // o'clock). A time that rounds up to a whole day moves on to the next calendar day.
  const double wholeDays = std::trunc(d);
  auto day = static_cast<std::int64_t>(wholeDays);
  auto seconds =
      static_cast<std::int64_t>(std::floor(std::fabs(d - wholeDays) * kSecondsPerDay + 0.5));
  if (seconds >= kSecondsPerDay) {
    seconds -= kSecondsPerDay;
    day += 1;
  }
  const CivilDate date = CivilFromDays(day + kDayZeroFromUnixEpoch);
  const std::int64_t hour = seconds / 3600;
  const std::int64_t minute = seconds / 60 % 60;
  const std::int64_t second = seconds % 60;

  // The date, then the time only as far as it is not zero: hours, minutes, seconds.
  char text[96];
  char* out = AppendNumber(text, date.year, "年"_cp936);
  out = AppendNumber(out, date.month, "月"_cp936);
  out = AppendNumber(out, date.day, "日"_cp936);
  if (hour != 0 || minute != 0 || second != 0) out = AppendNumber(out, hour, "时"_cp936);
  if (minute != 0 || second != 0) out = AppendNumber(out, minute, "分"_cp936);
  if (second != 0) out = AppendNumber(out, second, "秒"_cp936);
  return NewText(text, static_cast<std::size_t>(out - text));
}
