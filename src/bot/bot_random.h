// The bot's own random numbers. They never come from the game's rand, so the game draws the same
// numbers for the bot as it would for a person pressing the same keys.
#pragma once

#include <cstdint>

struct BotRandom {
  std::uint64_t state = 0;
};

void SeedBotRandom(BotRandom& random, unsigned int seed);
// A whole number in 0 .. limit - 1 (0 when limit is below 1).
int BotRandomBelow(BotRandom& random, int limit);

// A number in [-limit, limit), evenly spread.
double BotRandomAround(BotRandom& random, double limit);
