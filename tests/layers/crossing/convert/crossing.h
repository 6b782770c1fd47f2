// A header that crosses a layer, so that the include check is seen to fail.
#include "calc/plan.h"
