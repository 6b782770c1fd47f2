// Rounding a wide intermediate to the format it is stored in. Where the compiler may carry a
// double or float in an 80-bit register (x87, FLT_EVAL_METHOD 2), a plain conversion need not
// round, so the value is passed through memory there.
#pragma once

#include <cfloat>

inline double StoreAsDouble(long double value) {
  if constexpr (FLT_EVAL_METHOD == 0) {
    return static_cast<double>(value);
  } else {
    const volatile double stored = static_cast<double>(value);
    return stored;
  }
}

inline float StoreAsFloat(double value) {
  if constexpr (FLT_EVAL_METHOD == 0) {
    return static_cast<float>(value);
  } else {
    const volatile float stored = static_cast<float>(value);
    return stored;
  }
}
