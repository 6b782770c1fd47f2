#include "ui/window_ops.h"

#include <cstdint>

#include "convert/block_heap.h"

namespace {

char* ReadNothing(Control) {
  return nullptr;
}
std::int32_t NoneChecked(Control) {
  return 0;
}
void DropText(Control, const char*) {}

WindowOps installedOps{ReadNothing, NoneChecked, DropText, AllocateBlock, ReleaseBlock};

}  // namespace

WindowOps InstallWindowOps(const WindowOps& ops) {
  const WindowOps replaced = installedOps;
  installedOps = ops;
  return replaced;
}

char* ReadControlText(Control control) {
  return installedOps.readControlText(control);
}

std::int32_t IsControlChecked(Control control) {
  return installedOps.isControlChecked(control);
}

void SetControlText(Control control, const char* text) {
  installedOps.setControlText(control, text);
}

void* AllocateMemory(std::uint32_t size) {
  return installedOps.allocateMemory(size);
}

void ReleaseMemory(void* block) {
  if (block != nullptr) installedOps.releaseMemory(block);
}
