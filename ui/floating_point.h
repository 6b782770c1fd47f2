// The floating-point environment every calculation runs under: round to nearest, every
// exception masked (no trap), intermediates with a 64-bit significand on the x87 unit.
#pragma once

void ResetFloatingPoint();
