/*
 * Defines the single shared plan, zero-initialised, so its term starts at 0.
 */
#include "calc/plan_state.h"

PlanState planState{};
