// Where the bot goes in a stage: which object it means to destroy, and the way to a spot with a
// clear shot at it over the grid it knows (bot/route_grid.h).
#pragma once

#include "bot/bot_moves.h"

// Rebuilds the grid when the ground changed (a gate fell, a new stage), and every so often picks
// the target again and, when it changed, the route to it: bot.targetSlot, bot.targetGoal.
void RefreshPlan();

// The way along the route: toward the neighbouring cell closest to a firing spot.
Vector RouteStep();

// The fewest steps left from her cell to a firing spot on the target.
int RouteStepsLeft();
