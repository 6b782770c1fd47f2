/*
 * Runs one save from the dialog to the written file. The backend supplies the dialog, the file
 * calls and the message box, ReplaceFileContents does the writing, and the runtime state carries
 * the last folder from one save to the next.
 */
#include "toolkit/file_save.h"

#include <optional>
#include <string>

#include "toolkit/backend.h"
#include "toolkit/error_texts.h"
#include "toolkit/file_path.h"
#include "toolkit/file_replace.h"
#include "toolkit/runtime_state.h"

namespace toolkit {
namespace {

void ShowFailure(int window, const Replacement& failure) {
  Backend& backend = *detail::State().backend;
  std::string message = error_texts::kSaveFailed;
  message += backend.ErrorReason(failure.error);
  if (!failure.leftBehind.empty()) {
    // The name is the toolkit's own, in ASCII, so it is CP936 as it stands.
    message += "\r\n";
    message += error_texts::kTemporaryLeft;
    message += failure.leftBehind;
  }
  backend.ShowMessageBox(window, message);
}

}  // namespace

void SaveFileAs(int window, const char* proposedName, std::string_view bytes) {
  detail::RuntimeState& state = detail::State();
  if (state.failed || detail::LoadedWindow(window) == nullptr) return;
  Backend& backend = *state.backend;
  const FilePath folder =
      state.lastSaveFolder.empty() ? backend.DocumentsFolder() : state.lastSaveFolder;
  const std::optional<FilePath> target =
      backend.AskSavePath(window, folder, proposedName == nullptr ? "" : proposedName);
  if (!target) return;
  const Replacement replaced = ReplaceFileContents(backend.Files(), *target, bytes);
  if (replaced.error) {
    ShowFailure(window, replaced);
    return;
  }
  // Reached only after a successful save, so a cancelled or failed one leaves the next proposal
  // unchanged. It is the folder of the path the user chose, even where a link there leads
  // elsewhere.
  state.lastSaveFolder = FolderOf(*target);
}

}  // namespace toolkit
