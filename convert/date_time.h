// Day counts in the OLE Automation convention (days from 30 December 1899, the fraction the time
// of day) as Chinese calendar text: 2023年3月15日6时5分, with the time to the nearest second and
// only as far as it is not zero. Counts outside 1 January 100 to 31 December 9999 are clamped.
#pragma once

// Library surface: ToText renders date-time values with it; the program itself has none.
char* FormatDateTime(double dayCount);
