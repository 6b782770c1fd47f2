/*
 * Gathers mantissa digits one by one, moving the exponent so that the point keeps its place;
 * nonzero digits past kKeptDigits leave only a flag, which the finishing step turns into a last
 * digit 1.
 */
#include "convert/decimal_scanner.h"

namespace decimal_scan {

void AddMantissaDigit(ScannedDecimal& number, bool& droppedNonzero, char digit, bool inFraction) {
  number.hasDigits = true;
  if (number.count == 0 && digit == '0') {
    if (inFraction) --number.exponent;  // a leading zero only places the point
    return;
  }
  if (number.count < kKeptDigits) {
    number.digits[number.count++] = digit;
    if (inFraction) --number.exponent;
    return;
  }
  // A dropped whole digit still multiplies the number by ten; a dropped fraction digit shifts
  // nothing.
  if (!inFraction) ++number.exponent;
  droppedNonzero = droppedNonzero || digit != '0';
}

void FinishMantissa(ScannedDecimal& number, bool droppedNonzero) {
  if (!droppedNonzero) return;
  number.digits[number.count++] = '1';
  --number.exponent;
}

}  // namespace decimal_scan
