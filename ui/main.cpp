#include "toolkit/native_backend.h"
#include "toolkit/runtime.h"
#include "ui/app.h"

// A plain main serves the Windows GUI subsystem too: MinGW's start-up calls it without a console.
int main() {
  const int exitCode = RunProgram(toolkit::NativeBackend());
  toolkit::RunEndRoutine();
  return exitCode;
}
