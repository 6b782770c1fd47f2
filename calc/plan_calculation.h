// The recalculation of the instalment plan: reads the amount box and the checked term from the
// window, computes the five figures and keeps them, rounded to cents, in planState. It never
// fails: a text that is no number is an amount of 0, and an infinite amount gives infinite
// figures.
#pragma once

void RecalculatePlan();
