#include "toolkit/file_save.h"

#include <optional>
#include <string>

#include "toolkit/backend.h"
#include "toolkit/error_texts.h"
#include "toolkit/file_replace.h"
#include "toolkit/runtime_state.h"

namespace toolkit {

void SaveFileAs(int window, const char* proposedName, std::string_view bytes) {
  detail::RuntimeState& state = detail::State();
  if (state.failed || detail::LoadedWindow(window) == nullptr) return;
  const std::optional<std::string> target =
      state.backend->AskSavePath(window, proposedName == nullptr ? "" : proposedName);
  if (!target) return;
  const std::error_code error = ReplaceFileContents(*state.backend, *target, bytes);
  if (!error) return;
  std::string message = error_texts::kSaveFailed;
  message += state.backend->ErrorReason(error);
  state.backend->ShowMessageBox(window, message);
}

}  // namespace toolkit
