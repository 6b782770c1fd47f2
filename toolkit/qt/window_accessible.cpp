#include "toolkit/qt/window_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QRadioButton>
#include <QWidget>

namespace toolkit::qt {
namespace {

// The window's radio group as the toolkit has it: every radio box of the window, in order.
QList<QWidget*> RadioBoxesOf(QWidget* window) {
  QList<QWidget*> boxes;
  if (window == nullptr) return boxes;
  for (QObject* child : window->children())
    if (auto* box = qobject_cast<QRadioButton*>(child)) boxes << box;
  return boxes;
}

// The radio group as one object, the boxes' parent, so that a screen reader knows which boxes
// take turns. Only the accessibility tree has it: no widget stands for it, and the boxes keep
// their place, focus and keyboard order among the window's controls.
class RadioGroupAccessible final : public QAccessibleInterface {
 public:
  explicit RadioGroupAccessible(QWidget* window) : window_(window) {}

  bool isValid() const override { return !window_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return window_ ? window_->windowHandle() : nullptr; }

  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(window_.data());
  }
  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> boxes = RadioBoxesOf(window_);
    if (index < 0 || index >= boxes.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(boxes[index]);
  }
  int childCount() const override { return static_cast<int>(RadioBoxesOf(window_).size()); }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr) return -1;
    return static_cast<int>(RadioBoxesOf(window_).indexOf(qobject_cast<QWidget*>(child->object())));
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = 0; i < childCount(); ++i) {
      QAccessibleInterface* box = child(i);
      if (box != nullptr && box->rect().contains(x, y)) return box;
    }
    return nullptr;
  }

  QString text(QAccessible::Text) const override { return {}; }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    QRect area;
    for (int i = 0; i < childCount(); ++i)
      if (QAccessibleInterface* box = child(i)) area |= box->rect();
    return area;
  }
  QAccessible::Role role() const override { return QAccessible::Grouping; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = window_ == nullptr || !window_->isVisible();
    return state;
  }

 private:
  QPointer<QWidget> window_;
};

// A window whose radio boxes stand in its children as their group, where the first box was; Qt
// finds the object at a point through these children, so a point on a box finds the group.
class WindowAccessible final : public QAccessibleWidget {
 public:
  explicit WindowAccessible(QWidget* window)
      : QAccessibleWidget(window, QAccessible::Window),
        group_(new RadioGroupAccessible(window)),
        groupId_(QAccessible::registerAccessibleInterface(group_)) {}
  ~WindowAccessible() override { QAccessible::deleteAccessibleInterface(groupId_); }
  WindowAccessible(const WindowAccessible&) = delete;
  WindowAccessible& operator=(const WindowAccessible&) = delete;

  QAccessibleInterface* Group() const { return group_; }

  QAccessibleInterface* child(int index) const override { return Children().value(index); }
  int childCount() const override { return static_cast<int>(Children().size()); }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return static_cast<int>(Children().indexOf(child));
  }

 private:
  QList<QAccessibleInterface*> Children() const {
    QList<QAccessibleInterface*> children;
    for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
      QAccessibleInterface* child = QAccessibleWidget::child(i);
      const bool isBox =
          child != nullptr && qobject_cast<QRadioButton*>(child->object()) != nullptr;
      if (!isBox) {
        children << child;
      } else if (!children.contains(group_)) {
        children << group_;
      }
    }
    return children;
  }

  QAccessibleInterface* group_;
  QAccessible::Id groupId_;
};

// Qt asks for each class of an object from the most derived up: reaching the plain QWidget means
// no factory knew the object as anything more particular, such as a dialog or a menu.
QAccessibleInterface* WindowInterface(const QString& className, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr || !widget->isWindow() || className != QLatin1String("QWidget"))
    return nullptr;
  return new WindowAccessible(widget);
}

}  // namespace

QAccessibleInterface* RadioGroupOf(QWidget* window) {
  auto* accessible = dynamic_cast<WindowAccessible*>(QAccessible::queryAccessibleInterface(window));
  return accessible == nullptr ? nullptr : accessible->Group();
}

void InstallWindowAccessibility() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(WindowInterface);
}

}  // namespace toolkit::qt
