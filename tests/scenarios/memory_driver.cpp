#include "tests/scenarios/memory_driver.h"

#include "toolkit/memory/memory_input.h"
#include "ui/details_window.h"
#include "ui/program_windows.h"

namespace scenarios {

void MemoryDriver::Type(std::string_view ascii) {
  toolkit::memory::Type(backend_, ascii);
}

void MemoryDriver::Paste(std::string_view cp936) {
  toolkit::memory::Paste(backend_, cp936);
}

void MemoryDriver::Press(toolkit::Key key, toolkit::Modifiers modifiers) {
  toolkit::memory::Press(backend_, key, modifiers);
}

void MemoryDriver::Click(MainWindowControl control) {
  toolkit::memory::Click(backend_, static_cast<int>(control));
}

std::string MemoryDriver::Text(MainWindowControl control) {
  return backend_.State(static_cast<int>(control)).text;
}

bool MemoryDriver::Checked(MainWindowControl control) {
  return backend_.State(static_cast<int>(control)).checked;
}

MainWindowControl MemoryDriver::Focused() {
  return static_cast<MainWindowControl>(backend_.Window(0).focused);
}

int MemoryDriver::TextsSet(MainWindowControl control) {
  return backend_.State(static_cast<int>(control)).textsSet;
}

bool MemoryDriver::Closed() {
  return backend_.Window(kMainWindow).destroyed && backend_.quitRequested;
}

namespace {

int DetailsIndex(Details control) {
  switch (control) {
    case Details::kText:
      return static_cast<int>(DetailsControl::明细文本);
    case Details::kLoanRate:
      return static_cast<int>(DetailsControl::贷款利率框);
    case Details::kCopy:
      return static_cast<int>(DetailsControl::复制按钮);
    case Details::kSave:
      return static_cast<int>(DetailsControl::另存为按钮);
  }
  return 0;
}

}  // namespace

void MemoryDriver::ChooseFromMenu(std::optional<MainWindowControl> on, int item) {
  toolkit::memory::ChooseFromContextMenu(backend_, on ? static_cast<int>(*on) : toolkit::kNoControl,
                                         item, kMainWindow);
}

void MemoryDriver::ClickDetails(Details control) {
  toolkit::memory::Click(backend_, DetailsIndex(control), kDetailsWindow);
}

std::optional<std::string> MemoryDriver::DetailsText() {
  if (backend_.Window(kDetailsWindow).description == nullptr) return std::nullopt;
  return backend_.State(kDetailsWindow, DetailsIndex(Details::kText)).text;
}

bool MemoryDriver::SaveEnabled() {
  return backend_.Window(kDetailsWindow).description != nullptr &&
         backend_.State(kDetailsWindow, DetailsIndex(Details::kSave)).enabled;
}

std::optional<Details> MemoryDriver::DetailsFocused() {
  const int focused = backend_.FocusedControl(kDetailsWindow);
  for (const Details control :
       {Details::kText, Details::kLoanRate, Details::kCopy, Details::kSave}) {
    if (DetailsIndex(control) == focused) return control;
  }
  return std::nullopt;
}

std::string MemoryDriver::Clipboard() {
  return backend_.clipboard;
}

void MemoryDriver::AnswerSaveDialog(std::optional<std::filesystem::path> path) {
  backend_.savePath = path ? std::optional(path->string()) : std::nullopt;
}

int MemoryDriver::MessageBoxes() {
  return static_cast<int>(backend_.messageBoxes.size());
}

}  // namespace scenarios
