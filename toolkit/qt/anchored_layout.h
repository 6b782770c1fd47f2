// Keeps the controls of a resizable window where their anchors put them (toolkit::PlacedRect),
// and its scrolled pane where PaneRect puts it, whenever its client area changes size.
#pragma once

#include <QObject>
#include <vector>

#include "toolkit/window_description.h"

class QWidget;

namespace toolkit::qt {

class AnchoredLayout final : public QObject {
 public:
  AnchoredLayout(QWidget* window, const WindowDescription& description,
                 std::vector<QWidget*> controls, QWidget* pane);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Place();

  QWidget* window_;
  const WindowDescription& description_;
  std::vector<QWidget*> controls_;
  QWidget* pane_;  // null without one
};

}  // namespace toolkit::qt
