#include "toolkit/qt/outer_size.h"

#include <QEvent>
#include <QWidget>

namespace toolkit::qt {
namespace {

// Long enough for any window manager to frame a window; without one the frame stays empty.
constexpr int kFrameWaitMilliseconds = 50;
constexpr int kFrameWaits = 40;

}  // namespace

OuterSizeKeeper::OuterSizeKeeper(QWidget* window, QPoint place, QSize outerSize,
                                 QSize minimumOuterSize, bool resizable)
    : QObject(window),
      window_(window),
      place_(place),
      outerSize_(outerSize),
      minimumOuterSize_(minimumOuterSize),
      resizable_(resizable) {
  window_->installEventFilter(this);
  frameWait_.setSingleShot(true);
  frameWait_.setInterval(kFrameWaitMilliseconds);
  connect(&frameWait_, &QTimer::timeout, this, &OuterSizeKeeper::Fit);
}

void OuterSizeKeeper::Fit() {
  if (!window_->isVisible()) return;
  const QSize frame = window_->frameGeometry().size() - window_->geometry().size();
  const QSize client = (outerSize_ - frame).expandedTo(QSize(1, 1));
  if (!resizable_) {
    if (window_->size() != client) window_->setFixedSize(client);
    return;
  }
  // The window manager adds its frame some time after the window is mapped, and Qt may learn of
  // it only by the time the window is activated: the client area is fitted again once for the
  // first frame that is not empty, unless the user has sized the window by then, and the frame
  // put where it was to go (a window as large as the screen was mapped with its client area
  // there, its title bar above the screen).
  if (fitted_ && fittedFrame_.isEmpty() && frame.isEmpty() && frameWaits_ < kFrameWaits) {
    ++frameWaits_;
    frameWait_.start();
  }
  if (fitted_ && (!fittedFrame_.isEmpty() || frame.isEmpty() || window_->size() != fittedClient_))
    return;
  if (!frame.isEmpty() && window_->frameGeometry().topLeft() != place_) window_->move(place_);
  fitted_ = true;
  fittedFrame_ = frame;
  fittedClient_ = client;
  window_->setMinimumSize((minimumOuterSize_ - frame).expandedTo(QSize(1, 1)));
  window_->resize(client);
}

bool OuterSizeKeeper::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == window_ && (type == QEvent::Show || type == QEvent::Move ||
                             type == QEvent::Resize || type == QEvent::WindowActivate))
    Fit();
  return false;
}

}  // namespace toolkit::qt
