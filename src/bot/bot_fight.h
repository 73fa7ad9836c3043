// The bot in a stage: where to go, what to shoot, when to dodge, when to hand over the lead.
#pragma once

#include "bot/bot_keys.h"

void DecideStagePlay(BotKeys& keys);
