// The child window identifiers: the control's index in the window description, offset so that
// no control has the identifier 0 or one of the standard dialog command identifiers.
#pragma once

namespace toolkit::win32 {

inline constexpr int kFirstControlId = 100;

constexpr int ControlId(int control) {
  return kFirstControlId + control;
}
constexpr int ControlIndex(int id) {
  return id - kFirstControlId;
}

}  // namespace toolkit::win32
