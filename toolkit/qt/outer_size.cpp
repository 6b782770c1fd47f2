#include "toolkit/qt/outer_size.h"

#include <QEvent>
#include <QWidget>

namespace toolkit::qt {

OuterSizeKeeper::OuterSizeKeeper(QWidget* window, QSize outerSize, QSize minimumOuterSize,
                                 bool resizable)
    : QObject(window),
      window_(window),
      outerSize_(outerSize),
      minimumOuterSize_(minimumOuterSize),
      resizable_(resizable) {
  window_->installEventFilter(this);
}

void OuterSizeKeeper::Fit() {
  if (!window_->isVisible()) return;
  const QSize frame = window_->frameGeometry().size() - window_->geometry().size();
  const QSize client = (outerSize_ - frame).expandedTo(QSize(1, 1));
  if (!resizable_) {
    if (window_->size() != client) window_->setFixedSize(client);
    return;
  }
  if (fitted_) return;
  fitted_ = true;
  window_->setMinimumSize((minimumOuterSize_ - frame).expandedTo(QSize(1, 1)));
  window_->resize(client);
}

bool OuterSizeKeeper::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == window_ &&
      (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize))
    Fit();
  return false;
}

}  // namespace toolkit::qt
