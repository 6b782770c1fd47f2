// The scenarios' driver for the in-memory backend: each scenario runs a fresh program, inside
// RunMessageLoop as on a real window system.
#pragma once

#include "tests/scenarios/scenario.h"
#include "toolkit/memory/memory_backend.h"

namespace scenarios {

// Keeps no state beyond the backend reference, so counts such as TextsSet and MessageBoxes are
// running totals; the player works out the differences between checks.
class MemoryDriver final : public Driver {
 public:
  explicit MemoryDriver(toolkit::memory::MemoryBackend& backend) : backend_(backend) {}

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
  // The one place where a ControlRef is split for reading: State takes the window first, then the
  // control. It returns a reference into the backend, so the readers copy out what they need.
  toolkit::memory::ControlState& State(toolkit::ControlRef control) {
    return backend_.State(control.window, control.control);
  }

  // Not owned: the backend must outlive the driver.
  toolkit::memory::MemoryBackend& backend_;
};

}  // namespace scenarios
