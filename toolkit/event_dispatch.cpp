#include "toolkit/event_dispatch.h"

#include "toolkit/runtime_state.h"

namespace toolkit::detail {
namespace {

BoundRoutine FindRoutine(const WindowDescription& window, int control, int event) {
  for (const Binding& binding : window.bindings) {
    if (binding.control == control && binding.event == event) return binding.routine;
  }
  return nullptr;
}

// Clears the running mark however the routine leaves (a test's routine may throw).
struct RunningMark {
  explicit RunningMark(RuntimeState& running) : state(running) { state.routineRunning = true; }
  ~RunningMark() { state.routineRunning = false; }
  RuntimeState& state;
};

}  // namespace

void RaiseEvent(int window, int control, int event) {
  const WindowDescription* description = LoadedWindow(window);
  if (description != nullptr) RunRoutine(FindRoutine(*description, control, event));
}

void RunRoutine(BoundRoutine routine) {
  RuntimeState& state = State();
  if (state.failed || routine == nullptr) return;
  if (state.routineRunning) {
    state.pending.push_back(routine);
    return;
  }
  RunningMark mark(state);
  routine();
  // What the routine caused runs now, in the order it was raised, each to its end.
  while (!state.pending.empty() && !state.failed) {
    BoundRoutine next = state.pending.front();
    state.pending.pop_front();
    next();
  }
  state.pending.clear();
}

}  // namespace toolkit::detail
