#pragma once

#include "tests/scenarios/counting_backend.h"

namespace qt_tests {
using CountingBackend = scenarios::CountingBackend<>;
}  // namespace qt_tests
