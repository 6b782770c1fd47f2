#include "tests/qt/main_window_fixture.h"

#include <QApplication>
#include <QTest>

#include "tests/support/program_start.h"
#include "toolkit/runtime.h"
#include "ui/details_window.h"
#include "ui/main_window.h"
#include "ui/program_windows.h"

namespace qt_tests {

bool LoadMainWindow(CountingBackend& backend) {
  // A session that ends at once leaves the shown window to the test.
  RunProgramWith(backend, [] {});
  backend.whileLooping = nullptr;  // a loop the test runs later is Qt's own
  QWidget* window = MainWindowWidget();
  return window != nullptr && QTest::qWaitForWindowActive(window);
}

void UnloadMainWindow(CountingBackend& backend) {
  if (toolkit::IsWindowOpen(kDetailsWindow)) backend.DestroyWindow(kDetailsWindow);
  if (!backend.destroyed) backend.DestroyWindow(kMainWindow);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

namespace {

QWidget* ShownWindow(const toolkit::WindowDescription& description) {
  const QString name = QString::fromUtf8(description.name);
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == name && widget->isVisible()) return widget;
  }
  return nullptr;
}

QWidget* ChildOf(const toolkit::WindowDescription& description, int control) {
  QWidget* window = ShownWindow(description);
  if (window == nullptr) return nullptr;
  const auto& child = description.controls[static_cast<std::size_t>(control)];
  return window->findChild<QWidget*>(QString::fromUtf8(child.name));
}

}  // namespace

QWidget* MainWindowWidget() {
  return ShownWindow(MainWindow());
}

QWidget* ControlWidget(MainWindowControl control) {
  return ChildOf(MainWindow(), static_cast<int>(control));
}

QWidget* DetailsWindowWidget() {
  return ShownWindow(DetailsWindow());
}

QWidget* DetailsControlWidget(int control) {
  return ChildOf(DetailsWindow(), control);
}

}  // namespace qt_tests
