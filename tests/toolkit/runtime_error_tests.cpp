// The runtime error: the message's bytes, and, in child processes, that each guard ends the
// program with exit code -1 after showing its box, without running any bound routine.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "convert/cp936_literal.h"
#include "tests/support/counting_heap.h"
#include "tests/support/refusing_new.h"
#include "tests/toolkit/test_window.h"
#include "toolkit/control_operations.h"
#include "toolkit/error_texts.h"
#include "toolkit/memory/memory_backend.h"
#include "toolkit/memory/memory_input.h"
#include "toolkit/memory_service.h"
#include "toolkit/runtime.h"
#include "toolkit/runtime_error.h"

namespace toolkit_tests {
namespace {

using toolkit::BuildRuntimeErrorMessage;
namespace texts = toolkit::error_texts;

#ifdef _WIN32
// Windows hands the parent the whole 32-bit exit code, so -1 arrives unchanged.
constexpr int kFailureExitCode = -1;
#else
constexpr int kFailureExitCode = 255;  // -1 in the 8 bits a POSIX parent sees
#endif

// Each expected message starts with this, and its second CR LF leaves a blank line before whatever
// follows.
const std::string kHeading = "运行时出错!\r\n\r\n"_cp936;  // 运行时出错!

// Both lines are optional: the code line is left out for 0, and the message line for null as well
// as for an empty text. With neither, the heading stands alone.
TEST(RuntimeErrorMessage, HeadingCodeAndMessageLines) {
  const std::string code = "错误代码："_cp936;     // 错误代码：
  const std::string message = "错误信息："_cp936;  // 错误信息：
  EXPECT_EQ(BuildRuntimeErrorMessage(0, nullptr), kHeading);
  EXPECT_EQ(BuildRuntimeErrorMessage(0, ""), kHeading);
  EXPECT_EQ(BuildRuntimeErrorMessage(0, "啊x"_cp936), kHeading + message + "啊x\r\n"_cp936);
  EXPECT_EQ(BuildRuntimeErrorMessage(42, nullptr), kHeading + code + "42\r\n\r\n");
  // The lowest int is written as a subtraction because 2147483648 does not fit an int, so its
  // negation would have a wider type. The minus sign has to survive in the text.
  EXPECT_EQ(BuildRuntimeErrorMessage(-2147483647 - 1, "m"),
            kHeading + code + "-2147483648\r\n\r\n" + message + "m\r\n");
}

TEST(RuntimeErrorMessage, AllocationFailureNamesTheSize) {
  // 运行时出错! CR LF CR LF 错误信息：分配 4096 字节内存失败! CR LF
  EXPECT_EQ(BuildRuntimeErrorMessage(0, ("分配 4096 字节内存失败!"_cp936)),
            kHeading + "错误信息：分配 4096 字节内存失败!\r\n"_cp936);
}

// The error box, written to stderr in hex so the parent can match it; while the box is open
// the user goes on typing and clicking, and the journal shows whether any routine ran.
std::string Hex(std::string_view bytes) {
  std::string hex;
  for (const char c : bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // A plain char may be signed, and a byte above 0x7F would then give a negative index. As
    // unsigned, 0xD4 splits into 13 and 4 and is written D4.
    const auto byte = static_cast<unsigned char>(c);
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 15];
  }
  return hex;
}

// A whole program on the memory backend that reports its error box on stderr. The callback holds
// this object's address, so the object must stay where it was built.
class FailingProgram {
 public:
  FailingProgram() {
    // Blocks then come from the counting heap, whose limit a test lowers to make an allocation
    // fail.
    backend.heap = CountingHeap();
    backend.onErrorBox = [this](std::string_view message) {
      // Only entries added while the box is open count; what ran before the error is no fault.
      const auto before = TheJournal().entries.size();
      // Some errors come before a window is loaded or after it was closed, and then there is
      // nothing to type into or click.
      if (backend.Window(0).description != nullptr) {
        // On a running program each of these three would reach a bound routine: a content change,
        // a radio click and the close request that Escape leads to.
        toolkit::memory::Type(backend, "1");
        toolkit::memory::Click(backend, kSecond);
        toolkit::memory::Press(backend, toolkit::Key::kEscape);
      }
      // The death tests match the child's stderr, so this line is how the parent learns both the
      // message and the count.
      std::fprintf(stderr, "box %s routines %d\n", Hex(message).c_str(),
                   static_cast<int>(TheJournal().entries.size() - before));
    };
  }
  // Stops short of loading a window, so a test can pass a bad table or choose the start window
  // itself. The journal is replaced because a child may inherit entries from its parent.
  void Start(std::span<const toolkit::WindowDescription* const> table) {
    TheJournal() = Journal{};
    toolkit::StartRuntime(backend, table);
  }
  void Load() {
    static const toolkit::WindowDescription* const table[] = {&TestWindow()};
    Start(table);
    toolkit::LoadStartWindow(0);
  }
  toolkit::memory::MemoryBackend backend;
};

// The result serves as a regular expression. Hex digits, spaces and letters have no special
// meaning there, which the message's own bytes could have. The closing "routines 0" makes each
// test also check that nothing ran behind the box.
std::string Expected(const char* message) {
  return "box " + Hex(BuildRuntimeErrorMessage(0, message)) + " routines 0\n";
}

TEST(RuntimeErrorDeathTest, AllocationFailureShowsTheSizeAndEndsWithMinusOne) {
  const std::string size = "分配 1000000 字节内存失败!"_cp936;
  // The limit is lowered only after Load, so the blocks needed for starting up are still served
  // and the failing request is the one under test.
  EXPECT_EXIT(
      {
        FailingProgram program;
        program.Load();
        testHeap.limit = 999'999;  // one byte short of the block asked for
        toolkit::AllocateMemory(1000000);
      },
      ::testing::ExitedWithCode(kFailureExitCode), Expected(size.c_str()));
}

TEST(RuntimeErrorDeathTest, ReadControlTextBlockFailureIsTheSameError) {
  // Six is the five letters of hello and the closing zero byte. The size in the message is
  // therefore that of the block, not of the text.
  const std::string size = "分配 6 字节内存失败!"_cp936;
  EXPECT_EXIT(
      {
        FailingProgram program;
        program.Load();
        program.backend.State(kPlain).text = "hello";
        testHeap.limit = 5;  // one byte short of the text and its zero
        toolkit::ReadControlText({0, kPlain});
      },
      ::testing::ExitedWithCode(kFailureExitCode), Expected(size.c_str()));
}

// Typing into the number box and leaving it with Tab: the keyboard filter, the bound routine,
// the tidy-up's rewrite of 1.0 and the focus move.
void TypeAndLeave(FailingProgram& program) {
  // Three characters give three content changes. Tab then rewrites 1.0 to 1, which gives a fourth,
  // before the focus loss is reported.
  toolkit::memory::Type(program.backend, "1.0");
  toolkit::memory::Press(program.backend, toolkit::Key::kTab);
}

// Whichever request operator new refuses on the way of an event (the toolkit's strings, the
// backend's, the journal the bound routines keep), the program ends with the runtime error,
// never with an abort.
TEST(RuntimeErrorDeathTest, EveryRefusedRequestOnAnEventsWayIsTheRuntimeError) {
  // A run in the parent counts the requests. Refusing request 0 refuses none, since they are
  // numbered from 1, and only starts the count.
  FailingProgram dryRun;
  dryRun.Load();
  refusing_new::RefuseRequest(0);
  TypeAndLeave(dryRun);
  // Read straight after the events, before the strings built below add requests of their own.
  const std::uint64_t requests = refusing_new::RequestsSinceArmed();
  // With a count of 0 the loop would start no child, and the test would pass without checking
  // anything.
  ASSERT_GT(requests, 0u);
  // The size is not known here, as each request may ask for a different one. The built message
  // ends in CR LF, which is cut off so that the pattern can go on with any size, then the text
  // after it and its own CR LF, 0D0A.
  const std::string message = BuildRuntimeErrorMessage(0, texts::kAllocationFailedBefore);
  const std::string expected = "box " + Hex(message.substr(0, message.size() - 2)) + ".*" +
                               Hex(texts::kAllocationFailedAfter) + "0D0A routines 0";
  // One child for each request. Each loads before it arms the refusal, as the dry run did, so the
  // numbers mean the same requests.
  for (std::uint64_t nth = 1; nth <= requests; ++nth) {
    EXPECT_EXIT(
        {
          FailingProgram program;
          program.Load();
          refusing_new::RefuseRequest(nth);
          TypeAndLeave(program);
        },
        ::testing::ExitedWithCode(kFailureExitCode), expected)
        << "request " << nth << " of " << requests;
  }
}

TEST(RuntimeErrorDeathTest, NoRoutineRunsOnceRaisedEvenFromInsideOne) {
  // The error comes from inside a bound routine, with another event already waiting.
  EXPECT_EXIT(
      {
        FailingProgram program;
        program.Load();
        TheJournal().duringFirstClick = [] {
          toolkit::SetControlText({0, kPlain}, "queued");
          toolkit::RaiseRuntimeError(0, "x");
        };
        toolkit::memory::Click(program.backend, kFirst);
      },
      ::testing::ExitedWithCode(kFailureExitCode), Expected("x"));
}

// Each faulty description is a copy of the good window with one field spoiled, so only that field
// can be the cause. They are static because the copies and tables refer to them by address.
TEST(RuntimeErrorDeathTest, UnreadableTables) {
  static const toolkit::WindowDescription* const none[] = {nullptr};
  // The window has seven controls, so 99 names none.
  static const toolkit::Binding badBinding[] = {{99, 0, [] {}}};
  static const toolkit::Binding badEvent[] = {{kUnit, 0, [] {}}};  // labels raise nothing
  static const toolkit::WindowDescription bindingWindow = [] {
    toolkit::WindowDescription window = TestWindow();
    window.bindings = badBinding;
    return window;
  }();
  static const toolkit::WindowDescription eventWindow = [] {
    toolkit::WindowDescription window = TestWindow();
    window.bindings = badEvent;
    return window;
  }();
  static const toolkit::WindowDescription emptyWindow = [] {
    toolkit::WindowDescription window = TestWindow();
    window.controls = {};
    return window;
  }();
  // Three tables of one window each, so that every fault is met on its own.
  static const toolkit::WindowDescription* const tables[][1] = {
      {&bindingWindow}, {&eventWindow}, {&emptyWindow}};
  // No window is loaded in these cases, so the error has to come from StartRuntime's own look at
  // the table.
  EXPECT_EXIT(FailingProgram().Start({}), ::testing::ExitedWithCode(kFailureExitCode),
              Expected(texts::kTableUnreadable));
  EXPECT_EXIT(FailingProgram().Start(none), ::testing::ExitedWithCode(kFailureExitCode),
              Expected(texts::kTableUnreadable));
  for (const auto& table : tables) {
    EXPECT_EXIT(FailingProgram().Start(table), ::testing::ExitedWithCode(kFailureExitCode),
                Expected(texts::kTableUnreadable));
  }
}

TEST(RuntimeErrorDeathTest, StartWindowUnknownOrRefused) {
  static const toolkit::WindowDescription* const table[] = {&TestWindow()};
  // Index 1 is the first one past a table with a single entry.
  EXPECT_EXIT(
      {
        FailingProgram program;
        program.Start(table);
        toolkit::LoadStartWindow(1);
      },
      ::testing::ExitedWithCode(kFailureExitCode), Expected(texts::kStartWindowFailed));
  // Here the index is good but the backend refuses to create the window; both cases end in the
  // same message.
  EXPECT_EXIT(
      {
        FailingProgram program;
        program.backend.refuseWindow = true;
        program.Start(table);
        toolkit::LoadStartWindow(0);
      },
      ::testing::ExitedWithCode(kFailureExitCode), Expected(texts::kStartWindowFailed));
}

TEST(RuntimeErrorDeathTest, ControlOperationGuards) {
  // The same window twice gives an index, 1, that is in the table though its window was never
  // loaded. That keeps "unknown" (index 5) apart from "not loaded".
  static const toolkit::WindowDescription* const table[] = {&TestWindow(), &TestWindow()};
  EXPECT_EXIT(
      {
        FailingProgram program;
        program.Load();
        toolkit::SetControlText({5, kNote}, "x");
      },
      ::testing::ExitedWithCode(kFailureExitCode), Expected(texts::kUnknownWindow));
  EXPECT_EXIT(
      {
        FailingProgram program;
        program.Start(table);
        toolkit::LoadStartWindow(0);
        toolkit::IsControlChecked({1, kFirst});
      },
      ::testing::ExitedWithCode(kFailureExitCode), Expected(texts::kWindowNotLoaded));
  // Escape closes the window, and from then on it counts as not loaded, just like one that never
  // was.
  EXPECT_EXIT(
      {
        FailingProgram program;
        program.Load();
        toolkit::memory::Press(program.backend, toolkit::Key::kEscape);
        toolkit::ReadControlText({0, kNumber});
      },
      ::testing::ExitedWithCode(kFailureExitCode), Expected(texts::kWindowNotLoaded));
}

TEST(RuntimeErrorDeathTest, EventGuards) {
  EXPECT_EXIT(
      {
        FailingProgram program;
        program.Load();
        toolkit::ReportClicked(0, 42);
      },
      ::testing::ExitedWithCode(kFailureExitCode), Expected(texts::kEventControlMissing));
  // The label exists but raises no click, so it gets another message than control 42, which does
  // not exist.
  EXPECT_EXIT(
      {
        FailingProgram program;
        program.Load();
        toolkit::ReportClicked(0, kUnit);
      },
      ::testing::ExitedWithCode(kFailureExitCode), Expected(texts::kEventControlInvalid));
  // An event reported after the window has closed is an error too, and is not silently dropped.
  EXPECT_EXIT(
      {
        FailingProgram program;
        program.Load();
        toolkit::memory::Press(program.backend, toolkit::Key::kEscape);
        toolkit::ReportContentChanged(0, kNumber);
      },
      ::testing::ExitedWithCode(kFailureExitCode), Expected(texts::kEventWindowMissing));
}

}  // namespace
}  // namespace toolkit_tests
