/*
 * Forwards calls through one shared record of function pointers, which can be swapped while the
 * callers stay unchanged.
 */
#include "ui/window_ops.h"

#include <cstdint>

#include "convert/block_heap.h"

namespace {

char* ReadNothing(MainWindowControl) {
  return nullptr;
}
std::int32_t NoneChecked(MainWindowControl) {
  return 0;
}
void DropText(MainWindowControl, const char*) {}

WindowOps installedOps{ReadNothing, NoneChecked, DropText, AllocateBlock, ReleaseBlock};

}  // namespace

// The old record comes back by value, so a caller can reinstall it later.
WindowOps InstallWindowOps(const WindowOps& ops) {
  const WindowOps replaced = installedOps;
  installedOps = ops;
  return replaced;
}

char* ReadControlText(MainWindowControl control) {
  return installedOps.readControlText(control);
}

std::int32_t IsControlChecked(MainWindowControl control) {
  return installedOps.isControlChecked(control);
}

void SetControlText(MainWindowControl control, const char* text) {
  installedOps.setControlText(control, text);
}

// Release a block while the record that allocated it is installed, since ReleaseMemory uses
// whichever record is current.
void* AllocateMemory(std::uint32_t size) {
  return installedOps.allocateMemory(size);
}

void ReleaseMemory(void* block) {
  if (block != nullptr) installedOps.releaseMemory(block);
}
