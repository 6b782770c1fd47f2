#include "toolkit/runtime_error.h"

#include <cstdlib>
#include <new>

#include "convert/decimal_text.h"
#include "toolkit/backend.h"
#include "toolkit/error_texts.h"
#include "toolkit/runtime_state.h"

namespace toolkit {

std::string BuildRuntimeErrorMessage(std::int32_t code, const char* message) {
  std::string text = error_texts::kHeading;
  text += "\r\n\r\n";
  if (code != 0) {
    text += error_texts::kCodeLabel;
    text += DecimalText(code);
    text += "\r\n\r\n";
  }
  if (message != nullptr && *message != '\0') {
    text += error_texts::kMessageLabel;
    text += message;
    text += "\r\n";
  }
  return text;
}

void RaiseRuntimeError(std::int32_t code, const char* message) {
  auto& state = detail::State();
  // A second error while the box is open (the backend's own allocations can fail too) must not
  // stack another box on the first.
  if (!state.failed) {
    // Set before the box opens: the box runs a loop of its own, in which no routine may run.
    state.failed = true;
    // With the memory gone the box may not open; the program ends as it must all the same.
    try {
      if (state.backend != nullptr)
        state.backend->ShowErrorBox(BuildRuntimeErrorMessage(code, message));
    } catch (const std::bad_alloc&) {
    }
  }
  std::_Exit(-1);
}

}  // namespace toolkit
