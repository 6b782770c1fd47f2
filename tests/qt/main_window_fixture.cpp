/*
 * Opens and closes the program's windows for the Qt tests and finds their widgets. A window number
 * selects a description, whose name is matched against the object names of the visible top-level
 * widgets; a control is then looked up by name inside that window. The lookups give null when
 * nothing matches. Window and control numbers index the descriptions unchecked, so they must be in
 * range.
 */
#include "tests/qt/main_window_fixture.h"

#include <QApplication>
#include <QTest>

#include "tests/support/program_start.h"
#include "toolkit/runtime.h"
#include "ui/program_windows.h"

namespace qt_tests {

bool LoadMainWindow(CountingBackend<>& backend) {
  // A session that ends at once leaves the shown window to the test.
  RunProgramWith(backend, [] {});
  backend.whileLooping = nullptr;  // a loop the test runs later is Qt's own
  QWidget* window = MainWindowWidget();
  return window != nullptr && QTest::qWaitForWindowActive(window);
}

void UnloadMainWindow(CountingBackend<>& backend) {
  if (toolkit::IsWindowOpen(kDetailsWindow)) backend.DestroyWindow(kDetailsWindow);
  if (!backend.destroyed) backend.DestroyWindow(kMainWindow);
  // Ordinary event processing can leave deleteLater requests pending outside a running loop.
  // Delivering them here keeps old widgets from reaching the next test.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QWidget* WindowWidget(int window) {
  const QString name = QString::fromUtf8(ProgramWindows()[static_cast<std::size_t>(window)]->name);
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == name && widget->isVisible()) return widget;
  }
  return nullptr;
}

QWidget* ControlWidget(toolkit::ControlRef control) {
  QWidget* window = WindowWidget(control.window);
  if (window == nullptr) return nullptr;
  const toolkit::WindowDescription& description =
      *ProgramWindows()[static_cast<std::size_t>(control.window)];
  const auto& child = description.controls[static_cast<std::size_t>(control.control)];
  return window->findChild<QWidget*>(QString::fromUtf8(child.name));
}

QWidget* MainWindowWidget() {
  return WindowWidget(kMainWindow);
}

QWidget* ControlWidget(MainWindowControl control) {
  return ControlWidget(ControlRefOf(control));
}

QWidget* DetailsWindowWidget() {
  return WindowWidget(kDetailsWindow);
}

QWidget* DetailsControlWidget(int control) {
  return ControlWidget({kDetailsWindow, control});
}

}  // namespace qt_tests
