// The built program as a user starts it, in a process of its own: it shows its window, and Esc
// or the close button ends it with exit code 0.
#include <gtest/gtest.h>

#include <string>

#include "toolkit/win32/windows_api.h"

namespace {

constexpr char kProgram[] = CALC_PROGRAM_PATH;
constexpr char kWindowClass[] = "InstalmentCalculatorToolkitWindow";
constexpr DWORD kPatience = 20000;  // ms; a first start under Wine can be slow

// The program's path as Windows names it: under Wine the build's Unix path has a DOS name.
std::wstring ProgramPath() {
  using DosName = WCHAR*(CDECL*)(const char*);
  // Wine's kernel32 exports this function and Windows' does not, so on Windows the lookup gives
  // null and the path is taken as it stands.
  const auto dosName = reinterpret_cast<DosName>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleA("kernel32"), "wine_get_dos_file_name")));
  if (dosName != nullptr) {
    if (WCHAR* name = dosName(kProgram)) {
      std::wstring path = name;
      // The name was allocated on the process heap for the caller to free, so it is copied first.
      HeapFree(GetProcessHeap(), 0, name);
      return path;
    }
  }
  // Each char becomes one wchar_t, which needs an ASCII path; the - 1 leaves out the terminating
  // null.
  return std::wstring(kProgram, kProgram + sizeof kProgram - 1);
}

// Passed through EnumWindows' LPARAM: the process goes in, the window comes out, null when none
// matched.
struct Search {
  DWORD processId;
  HWND found;
};

// TRUE goes on to the next window, FALSE stops at the first match. A hidden window does not count,
// so a program still building its window is not yet found.
BOOL CALLBACK TakeProgramWindow(HWND window, LPARAM parameter) {
  auto* search = reinterpret_cast<Search*>(parameter);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  if (owner != search->processId || lstrcmpA(name, kWindowClass) != 0 || !IsWindowVisible(window))
    return TRUE;
  search->found = window;
  return FALSE;
}

// Owns the child process and its two handles, hence no copies. A child still running at the end is
// killed, so a failed test leaves no process behind.
class RunningProgram {
 public:
  RunningProgram() {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // Quoted because the path may hold spaces, and kept in a string because CreateProcessW may
    // write into its command line.
    std::wstring commandLine = L"\"" + ProgramPath() + L"\"";
    started_ = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                              nullptr, &startup, &process_) != FALSE;
  }
  ~RunningProgram() {
    if (!started_) return;
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT)
      TerminateProcess(process_.hProcess, 99);
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
  }
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  bool Started() const { return started_; }

  HWND WaitForWindow() const {
    // The program can be idle before its window is visible, so the window is then polled for, up
    // to 20000 / 50 = 400 times.
    WaitForInputIdle(process_.hProcess, kPatience);
    for (DWORD waited = 0; waited < kPatience; waited += 50) {
      Search search{process_.dwProcessId, nullptr};
      EnumWindows(TakeProgramWindow, reinterpret_cast<LPARAM>(&search));
      if (search.found != nullptr) return search.found;
      Sleep(50);
    }
    return nullptr;
  }

  HWND FocusedControl() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    // GetFocus knows only the calling thread's focus; this asks for that of the program's main
    // thread.
    GetGUIThreadInfo(process_.dwThreadId, &info);
    return info.hwndFocus;
  }

  // The exit code, or STILL_ACTIVE when it did not end in time.
  DWORD WaitForExit() const {
    WaitForSingleObject(process_.hProcess, kPatience);
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(process_.hProcess, &code);
    return code;
  }

 private:
  PROCESS_INFORMATION process_{};
  bool started_ = false;
};

TEST(ProgramExit, EscEndsTheProgramWithExitCodeZero) {
  RunningProgram program;
  ASSERT_TRUE(program.Started());
  ASSERT_NE(program.WaitForWindow(), nullptr);
  HWND focus = program.FocusedControl();
  ASSERT_NE(focus, nullptr) << "the amount box holds the focus from the start";
  char name[16] = {};
  GetClassNameA(focus, name, sizeof name);
  EXPECT_STREQ(name, "Edit");
  PostMessageA(focus, WM_KEYDOWN, VK_ESCAPE, 1);
  // Repeat count 1, with bits 30 and 31 set: the key was down and is now released.
  PostMessageA(focus, WM_KEYUP, VK_ESCAPE, static_cast<LPARAM>(0xC0000001u));
  EXPECT_EQ(program.WaitForExit(), 0u);
}

TEST(ProgramExit, TheCloseButtonEndsTheProgramWithExitCodeZero) {
  RunningProgram program;
  ASSERT_TRUE(program.Started());
  HWND window = program.WaitForWindow();
  ASSERT_NE(window, nullptr);
  PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_EQ(program.WaitForExit(), 0u);
}

}  // namespace
