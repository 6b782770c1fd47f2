// The amount box after a 10 MB paste, on the platform Qt is given (./run uses xcb on Xvfb): how
// long the paste takes, how long each later key takes to be handled and painted, the CPU the
// idle window burns while the caret blinks, and the resident memory before the paste, after it
// and after the box is emptied again.
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <ctime>
#include <fstream>
#include <iostream>
#include <vector>

#include "toolkit/native_backend.h"
#include "toolkit/runtime.h"
#include "ui/main_window.h"

namespace {

constexpr int kPastedCharacters = 10'000'000;
constexpr int kIdleMilliseconds = 3000;

double ResidentMiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}

double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The key goes in as the window system would send it, then the loop runs until it has painted.
double MillisecondsFor(QWidget* target, Qt::Key key, const QString& text,
                       Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QElapsedTimer timer;
  timer.start();
  QTest::sendKeyEvent(QTest::Click, target, key, text, modifiers);
  QCoreApplication::processEvents();
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

QLineEdit* AmountBox() {
  for (QWidget* widget : QApplication::allWidgets()) {
    if (widget->objectName() == QString::fromUtf8("编辑框1"))
      return qobject_cast<QLineEdit*>(widget);
  }
  return nullptr;
}

}  // namespace

int main() {
  const toolkit::WindowDescription* windows[] = {&MainWindow()};
  toolkit::StartRuntime(toolkit::NativeBackend(), windows);
  toolkit::LoadStartWindow(0);
  QLineEdit* box = AmountBox();
  if (box == nullptr || !QTest::qWaitForWindowExposed(box->window())) return 1;
  QTest::qWait(200);
  const double residentBefore = ResidentMiB();

  QGuiApplication::clipboard()->setText(QString(kPastedCharacters, u'7'));
  // Ctrl+V arrives as the control character 0x16 on X11.
  const double paste = MillisecondsFor(box, Qt::Key_V, QString(QChar(0x16)), Qt::ControlModifier);
  QGuiApplication::clipboard()->clear();

  std::vector<double> keys;
  for (int i = 0; i < 10; ++i) {
    keys.push_back(MillisecondsFor(box, Qt::Key_5, QStringLiteral("5")));
    keys.push_back(MillisecondsFor(box, Qt::Key_Backspace, QString(QChar(0x08))));
  }
  const double cpuBefore = ProcessCpuSeconds();
  QTest::qWait(kIdleMilliseconds);
  const double idleCpu = (ProcessCpuSeconds() - cpuBefore) * 1000.0 / kIdleMilliseconds;
  const double residentAfterPaste = ResidentMiB();

  box->selectAll();
  MillisecondsFor(box, Qt::Key_Delete, QString());
  QTest::qWait(500);
  const double residentAfterEmptying = ResidentMiB();

  std::sort(keys.begin(), keys.end());
  std::cout << "characters held after the paste: " << box->maxLength() << " at most, "
            << "pasted " << kPastedCharacters << "\n"
            << "paste: " << paste << " ms\n"
            << "key (digit or Backspace, painted): median " << keys[keys.size() / 2]
            << " ms, slowest " << keys.back() << " ms\n"
            << "idle CPU while the caret blinks: " << idleCpu << " s per s\n"
            << "resident: " << residentBefore << " MiB before, " << residentAfterPaste
            << " MiB after the paste, " << residentAfterEmptying << " MiB once emptied\n";
  return 0;
}
