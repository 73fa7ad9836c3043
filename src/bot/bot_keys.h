// The keys the bot holds in one frame, and the press rule of menus: a key acts when it goes down,
// so a menu key is pressed in one frame and let go in the next.
#pragma once

#include "platform/platform.h"

struct BotKeys {
  PhysicalInput held;
};

void HoldKey(BotKeys& keys, int keyCode);
bool HoldsKey(const BotKeys& keys, int keyCode);
// Presses the key unless it was held in the previous frame, in which case it is let go now.
void TapKey(BotKeys& keys, const BotKeys& previous, int keyCode);
