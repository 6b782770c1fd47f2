// Every scenario against the real Win32 controls, each on a fresh program running its loop.
#include <gtest/gtest.h>

#include <string>

#include "tests/scenarios/scenario.h"
#include "tests/support/scenario_test_name.h"
#include "tests/win32/program_session.h"
#include "tests/win32/win32_driver.h"

namespace win32_tests {
namespace {

class Win32Scenario : public ::testing::TestWithParam<scenarios::Scenario> {};

TEST_P(Win32Scenario, Plays) {
  std::string failure = "the loop never ran";
  const int exitCode = RunSession([&](CountingBackend&, Win32Driver& driver) {
    failure = scenarios::Play(GetParam(), driver);
  });
  EXPECT_EQ(failure, "");
  EXPECT_EQ(exitCode, 0);
}

INSTANTIATE_TEST_SUITE_P(All, Win32Scenario, ::testing::ValuesIn(scenarios::AllScenarios()),
                         ScenarioTestName());
INSTANTIATE_TEST_SUITE_P(Details, Win32Scenario, ::testing::ValuesIn(scenarios::DetailsScenarios()),
                         ScenarioTestName());

}  // namespace
}  // namespace win32_tests
