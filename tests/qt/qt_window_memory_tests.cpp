// What a window costs the process for good: opening and closing the details window a thousand
// times, after a warm-up, leaves the resident memory less than 100 KB larger. Measured on Qt's
// offscreen platform, without the sanitizers (whose quarantine keeps freed memory resident).
#include <gtest/gtest.h>

#include <malloc.h>
#include <QApplication>
#include <QFile>
#include <QTest>
#include <cstdint>
#include <iostream>

#include "tests/qt/main_window_fixture.h"
#include "tests/qt/qt_driver.h"
#include "toolkit/native_backend.h"

namespace qt_tests {
namespace {

// The resident set from /proc/self/statm, in KiB, once the C heap has given back the free pages
// it holds (which follow the order of frees, not what the windows keep).
std::int64_t ResidentKiB() {
  malloc_trim(0);
  QFile statm(QStringLiteral("/proc/self/statm"));
  if (!statm.open(QIODevice::ReadOnly)) return -1;
  const QList<QByteArray> fields = statm.readAll().split(' ');
  return fields.size() < 2 ? -1 : fields[1].toLongLong() * 4;
}

void OpenAndClose(CountingBackend<>& backend, int times) {
  QtDriver driver(backend);
  for (int i = 0; i < times; ++i) {
    driver.Press(toolkit::Key::kD, {false, true, false});
    QWidget* details = DetailsWindowWidget();
    if (details == nullptr) return;
    QTest::keyClick(details->focusWidget() != nullptr ? details->focusWidget() : details,
                    Qt::Key_Escape);
    // The closed window's widgets go with the deferred deletes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
}

TEST(QtWindowMemory, AThousandDetailsWindowsKeepLessThan100KB) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer keeps freed memory resident";
#endif
  CountingBackend<> backend(toolkit::NativeBackend());
  ASSERT_TRUE(LoadMainWindow(backend));
  QtDriver(backend).Type("2500");
  OpenAndClose(backend, 500);
  const std::int64_t before = ResidentKiB();

  OpenAndClose(backend, 1000);
  const std::int64_t after = ResidentKiB();
  ASSERT_GT(before, 0);
  std::cout << "resident memory: " << before << " KiB after the warm-up, " << after
            << " KiB after 1,000 more windows\n";
  EXPECT_LT(after - before, 100);
  EXPECT_EQ(DetailsWindowWidget(), nullptr);
  UnloadMainWindow(backend);
}

}  // namespace
}  // namespace qt_tests
