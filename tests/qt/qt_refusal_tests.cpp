// Memory refused to the program on Qt, with the program's own operator new over a heap that
// refuses one chosen request: wherever the request comes from (Qt's key handling, the details
// window opening), the program ends with the runtime error's box in front, naming the size asked
// for, and exit code -1, never with an abort.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/qt/main_window_fixture.h"
#include "tests/qt/qt_driver.h"
#include "tests/support/refusing_heap.h"
#include "toolkit/native_backend.h"

namespace qt_tests {
namespace {

// In the child: writes what the error box says, whether it names the size of the request the
// heap refused, and whether it is the active window in front of the others; then closes it.
void PrintAndCloseErrorBoxSoon() {
  QTimer::singleShot(50, [] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(widget);
      if (box == nullptr || !box->isVisible()) continue;
      // The activation is the window system's to pass on, a moment after the box asked for it.
      const bool inFront = QTest::qWaitForWindowActive(box, 2000) &&
                           box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
      const QString size = QStringLiteral(" %1 ").arg(refusing_heap::RefusedSize());
      std::fprintf(stderr, "[%s] %s, %s\n", box->text().toStdString().c_str(),
                   box->text().contains(size) ? "the size refused" : "another size",
                   inFront ? "in front" : "behind");
      box->button(QMessageBox::Ok)->click();
    }
  });
}

constexpr char kExpectedBox[] =
    "\\[运行时出错!\r\n\r\n错误信息：分配 [0-9]+ 字节内存失败!\r\n\\] the size refused, in front";

// Runs the program's session once with nothing refused: how many requests of at least
// minimumSize bytes its second step makes. A death test's child runs the test again from its
// start; it takes the parent's count from the environment, since Qt's own requests vary a
// little from run to run and the children must number their death tests as the parent did.
template <class Before, class Step>
std::uint64_t RequestsOf(const char* countName, CountingBackend<>& backend, Before before,
                         Step step, std::size_t minimumSize) {
  if (const char* counted = std::getenv(countName)) return std::stoull(counted);
  if (!LoadMainWindow(backend)) return 0;
  before();
  refusing_heap::RefuseRequest(0, minimumSize);
  step();
  const std::uint64_t requests = refusing_heap::RequestsSinceArmed();
  refusing_heap::RefuseRequest(0);
  UnloadMainWindow(backend);
  setenv(countName, std::to_string(requests).c_str(), 1);
  return requests;
}

// Qt's key handling in the amount box, Qt's own allocations among it: refused inside a library
// frame that cannot pass an exception on, std::bad_alloc once ended as terminate and SIGABRT.
TEST(QtRefusedMemory, EveryRequestOfQtsKeyHandling) {
  testing::FLAGS_gtest_death_test_style = "threadsafe";
  static CountingBackend<> backend(toolkit::NativeBackend());
  const auto typeAKey = [] {
    QTest::keyClick(static_cast<QLineEdit*>(ControlWidget(MainWindowControl::编辑框1)), Qt::Key_7);
  };
  // The first key event makes what Qt keeps for the later ones.
  const std::uint64_t requests =
      RequestsOf("CALC_TEST_KEY_REQUESTS", backend, typeAKey, typeAKey, 0);
  for (std::uint64_t nth = 1; nth <= requests; ++nth) {
    EXPECT_EXIT(
        {
          if (!LoadMainWindow(backend)) std::exit(3);
          typeAKey();
          PrintAndCloseErrorBoxSoon();
          refusing_heap::RefuseRequest(nth);
          typeAKey();
          std::exit(4);
        },
        testing::ExitedWithCode(255), kExpectedBox)
        << "request " << nth << " of " << requests;
  }
}

// Ctrl+D with an amount: the details window and its text. Requests of 1 KiB and more, the
// details text's 2,561 bytes among them (once reported as 0 bytes, behind the empty details
// window). Qt's own requests vary with the machine's load (up to a tenth seen): the last quarter
// of the dry run's may not come at all in a child.
TEST(QtRefusedMemory, EveryLargeRequestOfOpeningTheDetails) {
  testing::FLAGS_gtest_death_test_style = "threadsafe";
  constexpr std::size_t kLarge = 1024;
  static CountingBackend<> backend(toolkit::NativeBackend());
  const auto open = [] {
    QtDriver driver(backend);
    driver.Press(toolkit::Key::kD, {false, true, false});
  };
  const auto typeAmount = [] { QtDriver(backend).Type("2500"); };
  const std::uint64_t requests =
      RequestsOf("CALC_TEST_OPEN_REQUESTS", backend, typeAmount, open, kLarge) * 3 / 4;
  ASSERT_GT(requests, 0u);
  for (std::uint64_t nth = 1; nth <= requests; ++nth) {
    EXPECT_EXIT(
        {
          if (!LoadMainWindow(backend)) std::exit(3);
          typeAmount();
          PrintAndCloseErrorBoxSoon();
          refusing_heap::RefuseRequest(nth, kLarge);
          open();
          std::exit(4);
        },
        testing::ExitedWithCode(255), kExpectedBox)
        << "request " << nth << " of " << requests;
  }
}

}  // namespace
}  // namespace qt_tests
