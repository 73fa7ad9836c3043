// The bot at the title, the difficulty select, the story boxes and the two in-stage overlays.
// Menu keys are tapped: pressed in one frame, let go in the next.
#pragma once

#include "bot/bot_keys.h"

void DecideTitle(BotKeys& keys);
void DecideDifficultySelect(BotKeys& keys);
void DecideKeyConfig(BotKeys& keys);
void DecideDialogue(BotKeys& keys);
void DecidePauseMenu(BotKeys& keys);
void DecideContinuePrompt(BotKeys& keys);

// True when three living heroines can be picked and the party would be the better for it: every
// living member of the order is low while someone healthy stands outside it.
bool OrderChangeHelps();
