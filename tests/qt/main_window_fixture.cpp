#include "tests/qt/main_window_fixture.h"

#include <QApplication>
#include <QTest>

#include "tests/support/program_start.h"
#include "ui/main_window.h"

namespace qt_tests {

bool LoadMainWindow(CountingBackend& backend) {
  // A session that ends at once leaves the shown window to the test.
  RunProgramWith(backend, [] {});
  backend.whileLooping = nullptr;  // a loop the test runs later is Qt's own
  QWidget* window = MainWindowWidget();
  return window != nullptr && QTest::qWaitForWindowActive(window);
}

void UnloadMainWindow(CountingBackend& backend) {
  if (!backend.destroyed) backend.DestroyWindow(0);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QWidget* MainWindowWidget() {
  const QString name = QString::fromUtf8(MainWindow().name);
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == name && widget->isVisible()) return widget;
  }
  return nullptr;
}

QWidget* ControlWidget(Control control) {
  QWidget* window = MainWindowWidget();
  if (window == nullptr) return nullptr;
  const auto& description = MainWindow().controls[static_cast<std::size_t>(control)];
  return window->findChild<QWidget*>(QString::fromUtf8(description.name));
}

}  // namespace qt_tests
