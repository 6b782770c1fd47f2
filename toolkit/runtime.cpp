// Start-up, the start window, the message loop and the end of the program.
#include "toolkit/runtime.h"

#include <span>

#include "convert/block_heap.h"
#include "toolkit/backend.h"
#include "toolkit/error_texts.h"
#include "toolkit/event_dispatch.h"
#include "toolkit/keyboard_order.h"
#include "toolkit/memory_service.h"
#include "toolkit/placement.h"
#include "toolkit/runtime_error.h"
#include "toolkit/runtime_state.h"
#include "toolkit/window_table.h"

namespace toolkit {

namespace detail {

RuntimeState& State() {
  static RuntimeState state;
  return state;
}

const WindowDescription* LoadedWindow() {
  const RuntimeState& state = State();
  if (state.loadedWindow == kNoWindow) return nullptr;
  return state.windows[static_cast<std::size_t>(state.loadedWindow)];
}

void CloseLoadedWindow() {
  RuntimeState& state = State();
  RaiseEvent(kWindowItself, kWindowCloseRequest);
  state.backend->DestroyWindow();
  RaiseEvent(kWindowItself, kWindowBeingDestroyed);
  state.loadedWindow = kNoWindow;
  state.rememberedFocus = kNoControl;
  state.backend->QuitLoop();
}

}  // namespace detail

void StartRuntime(Backend& backend, std::span<const WindowDescription* const> windows) {
  detail::RuntimeState& state = detail::State();
  state = detail::RuntimeState{};
  state.backend = &backend;
  InstallBlockHeap(backend.Heap());
  InstallHeapFailureHandler(ReportAllocationFailure);
  backend.EnterProgramFolder();
  if (!IsReadableTable(windows)) RaiseRuntimeError(0, error_texts::kTableUnreadable);
  state.windows.assign(windows.begin(), windows.end());
}

void SetEndRoutine(EndRoutine routine) {
  detail::State().endRoutine = routine;
}

void LoadStartWindow(int window) {
  detail::RuntimeState& state = detail::State();
  // The backend holds one window; a second start window has nowhere to go.
  if (window < 0 || window >= static_cast<int>(state.windows.size()) ||
      state.loadedWindow != detail::kNoWindow)
    RaiseRuntimeError(0, error_texts::kStartWindowFailed);
  const WindowDescription& description = *state.windows[static_cast<std::size_t>(window)];
  const ScreenSize screen = state.backend->PrimaryScreenSize();
  const Rect place = CentredOn(screen.width, screen.height, description.width, description.height);
  if (!state.backend->CreateWindow(description, place.left, place.top))
    RaiseRuntimeError(0, error_texts::kStartWindowFailed);
  state.loadedWindow = window;
  detail::RaiseEvent(kWindowItself, kWindowCreated);
  state.backend->ShowWindow();
  const int first = FirstInKeyboardOrder(description);
  if (first != kNoControl) state.backend->FocusControl(first);
}

void RunMessageLoop() {
  const detail::RuntimeState& state = detail::State();
  if (state.loadedWindow == detail::kNoWindow) return;
  state.backend->RunLoop();
}

void RunEndRoutine() {
  const EndRoutine routine = detail::State().endRoutine;
  if (routine != nullptr) routine();
}

}  // namespace toolkit
