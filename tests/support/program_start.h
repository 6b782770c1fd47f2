// The one way the tests start the program: its entry routine, RunProgram, on a test's backend,
// with the test's session in place of the user. The session runs inside the message loop on the
// shown window; when it returns the loop ends, and the window stays as the session left it.
#pragma once

#include <functional>
#include <utility>

#include "ui/app.h"

// TestBackend is a backend whose loop runs `whileLooping` in place of the native one.
template <class TestBackend>
int RunProgramWith(TestBackend& backend, std::function<void()> session) {
  backend.whileLooping = std::move(session);
  return RunProgram(backend);
}
