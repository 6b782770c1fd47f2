#include "toolkit/qt/window_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace toolkit::qt {
namespace {

// Qt asks for each class of an object from the most derived up: reaching the plain QWidget means
// no factory knew the object as anything more particular, such as a dialog or a menu.
QAccessibleInterface* WindowInterface(const QString& className, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr || !widget->isWindow() || className != QLatin1String("QWidget"))
    return nullptr;
  return new QAccessibleWidget(widget, QAccessible::Window);
}

}  // namespace

void InstallWindowAccessibility() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(WindowInterface);
}

}  // namespace toolkit::qt
