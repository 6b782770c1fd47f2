// Everything the calculation needs of the window: reading the amount and repaid-count boxes,
// asking which term is checked, replacing a summary label's text, and the text heap. calc/ sees
// the window only through these calls, which go to the record installed at start-up: the
// program installs the toolkit's main window (RunProgram), a test may install its own.
#pragma once

#include <cstdint>

// The controls of the main window, by their stored names, in the order of its description.
enum class Control : int {
  编辑框1,
  标签1,
  单选框1,
  单选框2,
  单选框3,
  标签2,
  标签3,
  编辑框2,
  标签4,
  标签5,
};

struct WindowOps {
  // The text an edit box shows now, as a block the caller releases; null when the box is empty.
  char* (*readControlText)(Control control);
  // 1 when the radio box is checked now, else 0.
  std::int32_t (*isControlChecked)(Control control);
  // The label copies the text; null empties it.
  void (*setControlText)(Control control, const char* text);
  void* (*allocateMemory)(std::uint32_t size);  // never null
  void (*releaseMemory)(void* block);           // never given null
};

// Until a record is installed the window is a blank one: every box empty, no box checked, texts
// set on a label dropped, blocks from the text heap (AllocateBlock). Returns the record replaced.
WindowOps InstallWindowOps(const WindowOps& ops);

// Calls through the installed record.
char* ReadControlText(Control control);
std::int32_t IsControlChecked(Control control);
void SetControlText(Control control, const char* text);
void* AllocateMemory(std::uint32_t size);
void ReleaseMemory(void* block);  // null is ignored
