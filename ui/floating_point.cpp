#include "ui/floating_point.h"

#include <cfenv>
#include <cstdint>

void ResetFloatingPoint() {
#if defined(__i386__) || defined(__x86_64__)
  // x87: all six exceptions masked, 64-bit precision, round to nearest. Windows starts threads
  // with 53-bit precision, which would cut the long double intermediates short.
  const std::uint16_t x87Control = 0x037F;
  __asm__ __volatile__("fnclex\n\tfldcw %0" : : "m"(x87Control));
#endif
#if defined(__SSE__)
  // SSE: all exceptions masked, round to nearest, no flush to zero, flags clear.
  const std::uint32_t mxcsr = 0x1F80;
  __asm__ __volatile__("ldmxcsr %0" : : "m"(mxcsr));
#endif
  std::fesetround(FE_TONEAREST);
}
