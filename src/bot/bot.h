// The player program behind --bot. Each frame it looks at the game (read only), decides which keys
// a player would hold, and hands them to the platform as the frame's physical input, so the game
// cannot tell it from a person: a recorded session replays without it.
#pragma once

// Starts playing: a whole game from the title (stage 0) or the given practice stage, which the bot
// leaves with Escape once it has ended. Its own random numbers come from seed.
void StartBot(unsigned int seed, int stage, int difficulty);
void StopBot();
bool BotIsPlaying();
// A short text saying what the bot is doing ("to lock", "dodge", "order menu" ...).
const char* BotGoal();
