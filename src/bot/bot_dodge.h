// How the bot keeps clear of bullets: every way to step is weighed against the bullets on screen
// near her, as they fly on for the next frames, and against the walls.
#pragma once

#include "bot/bot_moves.h"

// Looks once a frame, before anything below is asked: the bullets, her place and her speed stand
// still while the bot weighs its steps.
void LookAtBullets(double speed);

// How dangerous it is to walk this way for the next frames, given the bullets seen this frame: a
// sum of shares above zero, so never below zero.
double Danger(Move move);

// Whether standing still is in danger at all.
bool BulletsClose();

// The step as the walls would let it happen: each blocked axis drops out.
Move PossibleMove(Move move, double speed);

struct StepChoice {
  Move move;
  double danger = 0.0;
};

// Of the nine ways to step (standing still included), the one that best follows the wish while
// keeping clear of bullets: the least cost, and of equal costs the first in the order x, then y,
// from -1 to 1.
StepChoice ChooseStep(Vector wish, double speed);
