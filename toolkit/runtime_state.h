// The toolkit's one program-wide record, shared by its source files and nobody else.
#pragma once

#include <deque>
#include <vector>

#include "toolkit/backend.h"
#include "toolkit/runtime.h"
#include "toolkit/table_content.h"
#include "toolkit/window_description.h"

namespace toolkit::detail {

struct WindowState {
  bool loaded = false;
  int rememberedFocus = kNoControl;  // the focus when the window was last deactivated
  int openedOver = kNoWindow;        // the window that gets the activation back at its close
  std::vector<bool> disabled;        // by control; shorter when the last ones never were
  std::vector<bool> hidden;          // by control, as disabled
  std::vector<TableContent> tables;  // by control, as disabled; what each table holds
};

// The controls that cannot take the focus: the disabled and the hidden ones.
std::vector<bool> OutOfReach(const WindowState& window);

struct RuntimeState {
  Backend* backend = nullptr;
  std::vector<const WindowDescription*> windows;
  std::vector<WindowState> windowStates;  // one for each window of the table
  EndRoutine endRoutine = nullptr;
  int startWindow = kNoWindow;  // closing it closes every window
  bool failed = false;          // a runtime error has been raised
  bool routineRunning = false;
  std::deque<BoundRoutine> pending;  // raised while a routine ran, oldest first
  FilePath lastSaveFolder;           // the folder of this run's last save, empty before one
};

RuntimeState& State();

// The window's description when it is loaded, else null.
const WindowDescription* LoadedWindow(int window);
bool AnyWindowLoaded();

// Closes a loaded window as its close button does; closing the start window closes all.
void CloseLoadedWindow(int window);

}  // namespace toolkit::detail
