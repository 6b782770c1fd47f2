// The routines behind the details window: opening it from the main window, copying, saving, and
// rebuilding its text whenever the main window recalculates.
#pragma once

// Opens the details window over the main window, or raises it when it is open.
void OpenDetails();
// Copies the texts of 标签2 and 标签5 as they stand, 标签5 on lines of its own.
void CopySummary();
// Rebuilds the details text from the main window's boxes; nothing while the window is closed.
void RefreshDetails();
void CopyDetails();
void SaveDetails();
