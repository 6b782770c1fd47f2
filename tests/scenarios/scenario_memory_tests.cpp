// Every scenario against the in-memory backend, each on a fresh program running its loop.
#include <gtest/gtest.h>

#include "tests/scenarios/memory_driver.h"
#include "tests/scenarios/scenario.h"
#include "tests/support/counting_heap.h"
#include "tests/support/program_start.h"
#include "tests/support/scenario_test_name.h"
#include "toolkit/memory/memory_backend.h"

namespace scenarios {
namespace {

class MemoryScenario : public ::testing::TestWithParam<Scenario> {};

TEST_P(MemoryScenario, Plays) {
  toolkit::memory::MemoryBackend backend;
  // Must be set before the program starts, so that the blocks it allocates are counted.
  backend.heap = CountingHeap();
  MemoryDriver driver(backend);
  // Stays in place if the program returns without running the callback, so a loop that never ran
  // fails the test below.
  std::string failure = "the loop never ran";
  EXPECT_EQ(RunProgramWith(backend, [&] { failure = Play(GetParam(), driver); }), 0);

  EXPECT_EQ(failure, "");
  EXPECT_TRUE(backend.errorBoxes.empty());
  // Read after the program has returned, when every text block should have been released.
  EXPECT_EQ(testHeap.live, 0) << "text blocks left unreleased";
}

// The prefixes All and Details keep the two suites' test names apart.
INSTANTIATE_TEST_SUITE_P(All, MemoryScenario, ::testing::ValuesIn(AllScenarios()),
                         ScenarioTestName());
INSTANTIATE_TEST_SUITE_P(Details, MemoryScenario, ::testing::ValuesIn(DetailsScenarios()),
                         ScenarioTestName());

}  // namespace
}  // namespace scenarios
