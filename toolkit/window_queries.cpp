/*
 * Lookups by control index that check the bounds first: an index outside the list, kWindowItself
 * (-1) included, answers false instead of reading past the end.
 */
#include "toolkit/window_queries.h"

namespace toolkit {

bool IsKind(const WindowDescription& window, int control, ControlKind kind) {
  return control >= 0 && control < static_cast<int>(window.controls.size()) &&
         window.controls[static_cast<std::size_t>(control)].kind == kind;
}

bool IsDisabled(const std::vector<bool>& disabled, int control) {
  return control >= 0 && static_cast<std::size_t>(control) < disabled.size() &&
         disabled[static_cast<std::size_t>(control)];
}

}  // namespace toolkit
