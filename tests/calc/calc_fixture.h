// Tests of the plan code start from the window's start state and a zeroed plan, and end with
// every text block that was handed out released again.
#pragma once

#include <gtest/gtest.h>

#include "calc/plan_state.h"
#include "tests/calc/test_window.h"

class CalcTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test_window::Reset();
    planState = {};
  }
  void TearDown() override {
    const test_window::HeapCounts heap = test_window::Heap();
    EXPECT_EQ(heap.allocations, heap.releases) << "a text block was not released";
  }
};
