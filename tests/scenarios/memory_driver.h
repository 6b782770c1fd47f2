// The scenarios' driver for the in-memory backend: each scenario runs a fresh program, inside
// RunMessageLoop as on a real window system.
#pragma once

#include "tests/scenarios/scenario.h"
#include "toolkit/memory/memory_backend.h"

namespace scenarios {

class MemoryDriver final : public DetailsDriver {
 public:
  explicit MemoryDriver(toolkit::memory::MemoryBackend& backend) : backend_(backend) {}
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
  void ClickDetails(Details control) override;
  std::optional<std::string> DetailsText() override;
  bool SaveEnabled() override;
  std::optional<Details> DetailsFocused() override;
  std::string Clipboard() override;
  void AnswerSaveDialog(std::optional<std::filesystem::path> path) override;
  int MessageBoxes() override;

 private:
  toolkit::memory::MemoryBackend& backend_;
};

}  // namespace scenarios
