// Plays the scenarios against the real Qt widgets: the user's keys and clicks go in as QtTest
// key and mouse events, through the same path the window system's would take.
#pragma once

#include "tests/qt/counting_backend.h"
#include "tests/scenarios/scenario.h"

namespace qt_tests {

class QtDriver final : public scenarios::DetailsDriver {
 public:
  // Message boxes are recorded and closed at once, and the save dialog answers what the
  // scenario says, through the counting backend.
  explicit QtDriver(CountingBackend& backend) : backend_(backend) {
    backend_.answerMessageBoxes = true;
  }

  void Type(std::string_view ascii) override;
  void Paste(std::string_view cp936) override;
  void Press(toolkit::Key key, toolkit::Modifiers modifiers) override;
  void Click(MainWindowControl control) override;
  std::string Text(MainWindowControl control) override;
  bool Checked(MainWindowControl control) override;
  MainWindowControl Focused() override;
  int TextsSet(MainWindowControl control) override;
  bool Closed() override;

  void ChooseFromMenu(std::optional<MainWindowControl> on, int item) override;
  void ClickDetails(scenarios::Details control) override;
  std::optional<std::string> DetailsText() override;
  bool SaveEnabled() override;
  std::optional<scenarios::Details> DetailsFocused() override;
  std::string Clipboard() override;
  void AnswerSaveDialog(std::optional<std::filesystem::path> path) override;
  int MessageBoxes() override;

 private:
  CountingBackend& backend_;
};

}  // namespace qt_tests
