// Rounding an intermediate to double or single precision at a stated point. On x87 (the 32-bit
// Windows build) the compiler may keep a double or float in an 80-bit register, so that a plain
// conversion need not round; the rounding is forced through memory there. Where doubles are
// evaluated as doubles it costs nothing.
#pragma once

#include <cfloat>

inline double ToDoublePrecision(long double value) {
#if defined(FLT_EVAL_METHOD) && FLT_EVAL_METHOD != 0
  volatile double stored = static_cast<double>(value);
  return stored;
#else
  return static_cast<double>(value);
#endif
}

inline float ToSinglePrecision(double value) {
#if defined(FLT_EVAL_METHOD) && FLT_EVAL_METHOD != 0
  volatile float stored = static_cast<float>(value);
  return stored;
#else
  return static_cast<float>(value);
#endif
}
