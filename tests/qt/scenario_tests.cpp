// Every behaviour scenario of the window, played against the real Qt widgets.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/qt/main_window_fixture.h"
#include "tests/qt/qt_driver.h"
#include "tests/scenarios/scenario.h"
#include "tests/support/scenario_test_name.h"
#include "toolkit/native_backend.h"

namespace scenarios {

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Scenario; without it, failures would print the parameter's raw bytes.
void PrintTo(const Scenario& scenario, std::ostream* out) {
  *out << scenario.name;
}

}  // namespace scenarios

namespace qt_tests {
namespace {

class QtScenario : public testing::TestWithParam<scenarios::Scenario> {};

TEST_P(QtScenario, Plays) {
  CountingBackend<> backend(toolkit::NativeBackend());
  // A fatal assertion returns from the test body, so a window that fails to activate skips both
  // Play and UnloadMainWindow.
  ASSERT_TRUE(LoadMainWindow(backend)) << "the main window did not become active";
  QtDriver driver(backend);
  // EXPECT rather than ASSERT, so a failed scenario still reaches the unload below.
  EXPECT_EQ(scenarios::Play(GetParam(), driver), "");
  UnloadMainWindow(backend);
}

INSTANTIATE_TEST_SUITE_P(AllScenarios, QtScenario,
                         testing::ValuesIn(scenarios::AllScenarios().begin(),
                                           scenarios::AllScenarios().end()),
                         ScenarioTestName());
// The two separate calls form one valid range because each span views the same static array.
INSTANTIATE_TEST_SUITE_P(DetailsScenarios, QtScenario,
                         testing::ValuesIn(scenarios::DetailsScenarios().begin(),
                                           scenarios::DetailsScenarios().end()),
                         ScenarioTestName());

}  // namespace
}  // namespace qt_tests
