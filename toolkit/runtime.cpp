// Start-up, opening and closing windows, the message loop and the end of the program.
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
  // Built at the first call and then shared by every caller.
  static RuntimeState state;
  return state;
}

// Any number may be asked for: one out of range gives null, like a window that is not loaded.
const WindowDescription* LoadedWindow(int window) {
  const RuntimeState& state = State();
  if (window < 0 || window >= static_cast<int>(state.windows.size())) return nullptr;
  const auto index = static_cast<std::size_t>(window);
  return state.windowStates[index].loaded ? state.windows[index] : nullptr;
}

// The controls that are disabled or hidden, by number. The two lists may differ in length, so the
// result takes the longer one's: disabled {true} with hidden {false, false, true} gives {true,
// false, true}.
std::vector<bool> OutOfReach(const WindowState& window) {
  std::vector<bool> out = window.disabled;
  if (out.size() < window.hidden.size()) out.resize(window.hidden.size(), false);
  for (std::size_t i = 0; i < window.hidden.size(); ++i) {
    if (window.hidden[i]) out[i] = true;
  }
  return out;
}

bool AnyWindowLoaded() {
  for (const WindowState& window : State().windowStates) {
    if (window.loaded) return true;
  }
  return false;
}

namespace {

// The window counts as loaded through both events: the first finds its controls still there, the
// second comes when the backend has destroyed them. Only the reset at the end forgets its state,
// the remembered focus and openedOver included.
void CloseOne(int window) {
  RuntimeState& state = State();
  RaiseEvent(window, kWindowItself, kWindowCloseRequest);
  state.backend->DestroyWindow(window);
  RaiseEvent(window, kWindowItself, kWindowBeingDestroyed);
  state.windowStates[static_cast<std::size_t>(window)] = WindowState{};
}

}  // namespace

void CloseLoadedWindow(int window) {
  RuntimeState& state = State();
  if (window != state.startWindow) {
    // Read now, since CloseOne wipes the window's state.
    const int over = state.windowStates[static_cast<std::size_t>(window)].openedOver;
    CloseOne(window);
    if (LoadedWindow(over) != nullptr) state.backend->RaiseWindow(over);
    return;
  }
  // The windows opened over the start window go with it, before it.
  for (std::size_t other = 0; other < state.windowStates.size(); ++other) {
    // Tested at each step, since a routine run by an earlier close may have closed this one too.
    if (static_cast<int>(other) != window && state.windowStates[other].loaded)
      CloseOne(static_cast<int>(other));
  }
  CloseOne(window);
  // Comes only after the windows have had their closing events.
  state.backend->QuitLoop();
}

}  // namespace detail

void StartRuntime(Backend& backend, std::span<const WindowDescription* const> windows) {
  detail::RuntimeState& state = detail::State();
  // A fresh state drops whatever an earlier start left, and with it an end routine set before this
  // call.
  state = detail::RuntimeState{};
  state.backend = &backend;
  InstallBlockHeap(backend.Heap());
  InstallHeapFailureHandler(ReportAllocationFailure);
  EndRefusalsOnTerminate();
  backend.EnterProgramFolder();
  if (!IsReadableTable(windows)) RaiseRuntimeError(0, error_texts::kTableUnreadable);
  // Only the pointers are copied, so the descriptions must live as long as the state uses them.
  state.windows.assign(windows.begin(), windows.end());
  state.windowStates.assign(windows.size(), detail::WindowState{});
}

void SetEndRoutine(EndRoutine routine) {
  detail::State().endRoutine = routine;
}

namespace {

// Creates the window at its place, raises its created event, shows it and focuses its first
// control. false when the backend could not create it.
bool Load(int window, Rect place) {
  detail::RuntimeState& state = detail::State();
  const WindowDescription& description = *state.windows[static_cast<std::size_t>(window)];
  if (!state.backend->CreateWindow(window, description, place)) return false;
  // Marked before the event, so that a created routine opening another window over this one finds
  // it loaded.
  state.windowStates[static_cast<std::size_t>(window)].loaded = true;
  detail::RaiseEvent(window, kWindowItself, kWindowCreated);
  state.backend->ShowWindow(window);
  // Chosen after the created event, whose routine may have disabled or hidden controls.
  const int first = EnabledFocus(
      description, detail::OutOfReach(state.windowStates[static_cast<std::size_t>(window)]),
      kNoControl);
  if (first != kNoControl) state.backend->FocusControl(window, first);
  return true;
}

}  // namespace

void LoadStartWindow(int window) {
  detail::RuntimeState& state = detail::State();
  // The start window must be the first: with any window loaded already this is an error.
  if (window < 0 || window >= static_cast<int>(state.windows.size()) || detail::AnyWindowLoaded())
    RaiseRuntimeError(0, error_texts::kStartWindowFailed);
  const WindowDescription& description = *state.windows[static_cast<std::size_t>(window)];
  const ScreenSize screen = state.backend->PrimaryScreenSize();
  const Rect place = CentredOn(screen.width, screen.height, description.width, description.height);
  // Set before loading, since CloseLoadedWindow compares with it and the created routine may
  // already close the window.
  state.startWindow = window;
  if (!Load(window, place)) RaiseRuntimeError(0, error_texts::kStartWindowFailed);
}

bool OpenWindow(int window, int over) {
  detail::RuntimeState& state = detail::State();
  if (state.failed || detail::LoadedWindow(over) == nullptr || window < 0 ||
      window >= static_cast<int>(state.windows.size()))
    return false;
  // A window is open only once: a second call brings it forward, without a new created event, and
  // succeeds.
  if (detail::LoadedWindow(window) != nullptr) {
    state.backend->RaiseWindow(window);
    return true;
  }
  // The focus goes back where it is now when the window closes, whatever order the window system
  // reports the change of activation in.
  const int focused = state.backend->FocusedControl(over);
  if (focused != kNoControl)
    state.windowStates[static_cast<std::size_t>(over)].rememberedFocus = focused;
  const WindowDescription& description = *state.windows[static_cast<std::size_t>(window)];
  const Rect place =
      BesideOwner(state.backend->WindowRect(over), state.backend->AvailableArea(over),
                  description.width, description.height);
  if (!Load(window, place)) return false;
  // CloseLoadedWindow reads this to raise the window beneath when the new one closes.
  state.windowStates[static_cast<std::size_t>(window)].openedOver = over;
  return true;
}

void CloseWindow(int window) {
  if (detail::LoadedWindow(window) != nullptr) detail::CloseLoadedWindow(window);
}

bool IsWindowOpen(int window) {
  return detail::LoadedWindow(window) != nullptr;
}

void RunMessageLoop() {
  // If the created routine has closed the start window, nothing is left whose closing would end
  // the loop, so it is not entered.
  if (detail::AnyWindowLoaded()) detail::State().backend->RunLoop();
}

void RunEndRoutine() {
  const EndRoutine routine = detail::State().endRoutine;
  if (routine != nullptr) routine();
}

}  // namespace toolkit
