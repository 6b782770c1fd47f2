// The toolkit's colours as Qt's.
#pragma once

#include <QColor>

#include "toolkit/colours.h"

namespace toolkit::qt {

inline QColor ToQColor(Colour colour) {
  return {colour.red, colour.green, colour.blue};
}

}  // namespace toolkit::qt
