// Every scenario against the in-memory backend, each on a fresh program running its loop.
#include <gtest/gtest.h>

#include "calc/plan_state.h"
#include "tests/scenarios/memory_driver.h"
#include "tests/scenarios/scenario.h"
#include "toolkit/memory/memory_backend.h"
#include "toolkit/toolkit.h"
#include "ui/main_window.h"

namespace scenarios {
namespace {

class MemoryScenario : public ::testing::TestWithParam<Scenario> {};

TEST_P(MemoryScenario, Plays) {
  toolkit::memory::MemoryBackend backend;
  MemoryDriver driver(backend);
  std::string failure = "the loop never ran";
  backend.whileLooping = [&] { failure = Play(GetParam(), driver); };
  const auto liveBefore = toolkit::memory::Counters().live;

  static const toolkit::WindowDescription* const windows[] = {&MainWindow()};
  toolkit::StartRuntime(backend, windows);
  planState = PlanState{};
  toolkit::LoadStartWindow(0);
  toolkit::RunMessageLoop();

  EXPECT_EQ(failure, "");
  EXPECT_TRUE(backend.errorBoxes.empty());
  EXPECT_EQ(toolkit::memory::Counters().live, liveBefore) << "text blocks left unreleased";
}

INSTANTIATE_TEST_SUITE_P(All, MemoryScenario, ::testing::ValuesIn(AllScenarios()),
                         [](const ::testing::TestParamInfo<Scenario>& test) {
                           std::string name;
                           for (const char* c = test.param.name; *c != '\0'; ++c) {
                             const bool plain = (*c >= 'a' && *c <= 'z') ||
                                                (*c >= 'A' && *c <= 'Z') ||
                                                (*c >= '0' && *c <= '9');
                             name += plain ? *c : '_';
                           }
                           return std::to_string(test.index) + "_" + name;
                         });

}  // namespace
}  // namespace scenarios
