// The instalment plan: the five figures of an amount and a term, rounded to cents. It never
// fails: a text that is no number is an amount of 0, and an infinite amount gives infinite
// figures.
#pragma once

#include <cstdint>

#include "calc/plan_state.h"

// The plan of an amount text (CP936, null counting as empty) over a term of 12, 18 or 24; any
// other term is taken as 24, the term the window starts with.
PlanState CalculatePlan(const char* amountText, std::int32_t term);

// Reads the amount box and the checked term from the window and keeps their plan in planState.
void RecalculatePlan();
