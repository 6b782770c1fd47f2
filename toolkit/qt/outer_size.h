// Keeps a top-level window's outer size, frame and title bar included, at the size it was given.
//
// Qt sizes a window by its client area, and the frame is the window system's: on X11 the window
// manager adds it after the window is mapped, and may change it later. So once the window is shown,
// and again whenever its frame changes, the client area is sized to the outer size minus the
// frame's margins as the window system reports them. Without a window manager the frame is empty
// and the client area is the whole outer size. Only the size is kept: the user may move the
// window, and Qt places the outer rectangle, not the client area, at a window's position.
//
// A resizable window is given its outer size (and its minimum) for the frame it has when shown,
// and again whenever the frame changes, until the user sizes it; from then on the user does.
#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QTimer>

class QWidget;

namespace toolkit::qt {

class OuterSizeKeeper final : public QObject {
 public:
  // place: where the window's frame was put, the top-left corner of its outer rectangle.
  OuterSizeKeeper(QWidget* window, QPoint place, QSize outerSize, QSize minimumOuterSize,
                  bool resizable);

  // Sizes the client area for the frame the window has now.
  void Fit();

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* window_;
  QPoint place_;
  QSize outerSize_;
  QSize minimumOuterSize_;
  bool resizable_;
  bool fitted_ = false;
  QSize fittedFrame_;   // resizable windows: the frame the client area was last fitted for
  QSize fittedClient_;  // and the client size that gave
  // Asks again while a resizable window waits for its frame: the last event may come while the
  // window manager is still reparenting it, and none may follow once the frame is there.
  QTimer frameWait_;
  int frameWaits_ = 0;
};

}  // namespace toolkit::qt
