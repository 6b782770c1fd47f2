// The toolkit's one program-wide record, shared by its source files and nobody else.
#pragma once

#include <deque>
#include <vector>

#include "toolkit/backend.h"
#include "toolkit/runtime.h"
#include "toolkit/window_description.h"

namespace toolkit::detail {

inline constexpr int kNoWindow = -1;

struct RuntimeState {
  Backend* backend = nullptr;
  std::vector<const WindowDescription*> windows;
  EndRoutine endRoutine = nullptr;
  int loadedWindow = kNoWindow;
  bool failed = false;  // a runtime error has been raised
  bool routineRunning = false;
  std::deque<BoundRoutine> pending;  // raised while a routine ran, oldest first
  int rememberedFocus = kNoControl;  // the focus when the window was last deactivated
};

RuntimeState& State();

// The loaded window's description, or null.
const WindowDescription* LoadedWindow();

// Closes the loaded window as its close button does.
void CloseLoadedWindow();

}  // namespace toolkit::detail
