// The port through which the calculation sees the window, and nothing else: reading the amount
// and repaid-count boxes, asking which term is checked, replacing a summary label's text, and the
// text heap. calc/ sees the window only through these calls, which go to the record installed at
// start-up: the program installs the toolkit's main window (RunProgram), a test may install its
// own.
#pragma once

#include <cstdint>

// Named in ui/main_window_controls.h, which the port itself does not need.
enum class MainWindowControl : int;

struct WindowOps {
  // The text an edit box shows now, as a block the caller releases; null when the box is empty.
  char* (*readControlText)(MainWindowControl control);
  // 1 when the radio box is checked now, else 0.
  std::int32_t (*isControlChecked)(MainWindowControl control);
  // The label copies the text; null empties it.
  void (*setControlText)(MainWindowControl control, const char* text);
  void* (*allocateMemory)(std::uint32_t size);  // never null
  void (*releaseMemory)(void* block);           // never given null
};

// Until a record is installed the window is a blank one: every box empty, no box checked, texts
// set on a label dropped, blocks from the text heap (AllocateBlock). Returns the record replaced.
WindowOps InstallWindowOps(const WindowOps& ops);

// Calls through the installed record.
char* ReadControlText(MainWindowControl control);
std::int32_t IsControlChecked(MainWindowControl control);
void SetControlText(MainWindowControl control, const char* text);
void* AllocateMemory(std::uint32_t size);
void ReleaseMemory(void* block);  // null is ignored
