// The scenarios' driver for the in-memory backend: each scenario runs a fresh program, inside
// RunMessageLoop as on a real window system.
#pragma once

#include "tests/scenarios/scenario.h"
#include "toolkit/memory/memory_backend.h"

namespace scenarios {

class MemoryDriver final : public Driver {
 public:
  explicit MemoryDriver(toolkit::memory::MemoryBackend& backend) : backend_(backend) {}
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
  toolkit::memory::MemoryBackend& backend_;
};

}  // namespace scenarios
