// Plays the scenarios against the real Qt widgets: the user's keys and clicks go in as QtTest
// key and mouse events, through the same path the window system's would take.
#pragma once

#include "tests/scenarios/scenario.h"
#include "tests/support/counting_backend.h"

namespace qt_tests {

class QtDriver final : public scenarios::Driver {
 public:
  // Message boxes are recorded and closed at once, and the save dialog answers what the
  // scenario says, through the counting backend.
  explicit QtDriver(CountingBackend<>& backend) : backend_(backend) {
    backend_.answerMessageBoxes = true;
  }

  void Type(std::string_view ascii) override;
  void Paste(std::string_view cp936) override;
  void Press(toolkit::Key key, toolkit::Modifiers modifiers) override;
  void Click(toolkit::ControlRef control) override;
  void ChooseFromMenu(toolkit::ControlRef on, int item) override;

  bool IsOpen(int window) override;
  std::string Text(toolkit::ControlRef control) override;
  bool Checked(toolkit::ControlRef control) override;
  bool Enabled(toolkit::ControlRef control) override;
  int Focused(int window) override;
  int MarkedRow(toolkit::ControlRef control) override;
  int TextsSet(toolkit::ControlRef control) override;
  bool Closed() override;

  std::string Clipboard() override;
  void AnswerSaveDialog(std::optional<std::filesystem::path> path) override;
  int MessageBoxes() override;

 private:
  CountingBackend<>& backend_;
};

}  // namespace qt_tests
