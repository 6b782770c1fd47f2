// Rounding an intermediate to double precision at a stated point. On x87 (the 32-bit Windows
// build) the compiler may keep a double in an 80-bit register, so the rounding is forced through
// memory there; where doubles are evaluated as doubles it costs nothing.
#pragma once

#include <cfloat>

inline double ToDoublePrecision(double value) {
#if defined(FLT_EVAL_METHOD) && FLT_EVAL_METHOD != 0
  volatile double stored = value;
  return stored;
#else
  return value;
#endif
}
