#include "bot/bot_random.h"

namespace {

// SplitMix64: small, fast and good enough for a player's whims.
std::uint64_t NextBotNumber(BotRandom& random) {
  random.state += 0x9E3779B97F4A7C15ull;
  std::uint64_t mixed = random.state;
  mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9ull;
  mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBull;
  return mixed ^ (mixed >> 31);
}

}  // namespace

void SeedBotRandom(BotRandom& random, unsigned int seed) {
  // Apart from any stream the game might derive from the same seed.
  random.state = 0x426F74ull * 0x100000000ull + seed;
}

int BotRandomBelow(BotRandom& random, int limit) {
  if (limit < 1) return 0;
  return static_cast<int>(NextBotNumber(random) % static_cast<std::uint64_t>(limit));
}

double BotRandomAround(BotRandom& random, double limit) {
  // The top 53 bits make an evenly spread fraction in [0, 1).
  const double fraction = static_cast<double>(NextBotNumber(random) >> 11) * 0x1.0p-53;
  return (fraction * 2.0 - 1.0) * limit;
}
