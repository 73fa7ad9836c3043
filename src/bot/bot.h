// The player program behind --bot. Each frame it looks at the game (read only), decides which keys
// a player would hold, and hands them to the platform as the frame's physical input, so the game
// cannot tell it from a person: a recorded session replays without it.
#pragma once

#include "bot/bot_profile.h"

// Starts playing: a whole game from the title (stage 0) or the given practice stage, which the bot
// leaves with Escape once it has ended, as the expert or as a human (bot/bot_profile.h). Its own
// random numbers come from seed.
void StartBot(unsigned int seed, int stage, int difficulty, BotProfile profile = BotProfile::Expert);
void StopBot();
bool BotIsPlaying();
// A short text saying what the bot is doing ("to lock", "dodge", "order menu" ...).
const char* BotGoal();
