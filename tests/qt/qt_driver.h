// Plays the scenarios against the real Qt widgets: the user's keys and clicks go in as QtTest
// key and mouse events, through the same path the window system's would take.
#pragma once

#include "tests/qt/counting_backend.h"
#include "tests/scenarios/scenario.h"

namespace qt_tests {

class QtDriver final : public scenarios::Driver {
 public:
  explicit QtDriver(CountingBackend& backend) : backend_(backend) {}

  void Type(std::string_view ascii) override;
  void Paste(std::string_view cp936) override;
  void Press(toolkit::Key key, toolkit::Modifiers modifiers) override;
  void Click(Control control) override;
  std::string Text(Control control) override;
  bool Checked(Control control) override;
  Control Focused() override;
  int TextsSet(Control control) override;
  bool Closed() override;

 private:
  CountingBackend& backend_;
};

}  // namespace qt_tests
