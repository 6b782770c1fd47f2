/*
 * Places the pane and the controls once on construction and again on every Resize event of the
 * window, which reaches Place through an event filter.
 */
#include "toolkit/qt/anchored_layout.h"

#include <QEvent>
#include <QWidget>

#include "toolkit/placement.h"

namespace toolkit::qt {

// The description is kept by reference, so it must outlive this object, which the window owns as
// its QObject parent.
AnchoredLayout::AnchoredLayout(QWidget* window, const WindowDescription& description,
                               std::vector<QWidget*> controls, QWidget* pane)
    : QObject(window),
      window_(window),
      description_(description),
      controls_(std::move(controls)),
      pane_(pane) {
  window_->installEventFilter(this);
  Place();
}

bool AnchoredLayout::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && event->type() == QEvent::Resize) Place();
  // False passes the event on, so the window still handles its own resize.
  return false;
}

void AnchoredLayout::Place() {
  const QSize client = window_->size();
  if (pane_ != nullptr) {
    const Rect rect = PaneRect(description_.pane, client.width(), client.height());
    pane_->setGeometry(rect.left, rect.top, rect.width, rect.height);
  }
  // Widgets and descriptions are paired by index, so both lists must keep the same order.
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    const ControlDescription& control = description_.controls[i];
    if (control.anchor == Anchor::kNone) continue;
    const Rect rect = PlacedRect(control, client.width(), client.height());
    controls_[i]->setGeometry(rect.left, rect.top, rect.width, rect.height);
  }
}

}  // namespace toolkit::qt
