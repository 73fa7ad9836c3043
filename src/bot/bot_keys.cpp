/*
 * Builds the frame's set of held keys: HoldKey adds a code once and drops it when the set is full,
 * and TapKey holds a key only if the previous frame did not.
 */
#include "bot/bot_keys.h"

void HoldKey(BotKeys& keys, int keyCode) {
  if (HoldsKey(keys, keyCode) || keys.held.keyCount >= kPhysicalInputKeyLimit) return;
  keys.held.keyCodes[keys.held.keyCount] = keyCode;
  keys.held.keyCount += 1;
}

bool HoldsKey(const BotKeys& keys, int keyCode) {
  for (int index = 0; index < keys.held.keyCount; ++index) {
    if (keys.held.keyCodes[index] == keyCode) return true;
  }
  return false;
}

void TapKey(BotKeys& keys, const BotKeys& previous, int keyCode) {
  if (!HoldsKey(previous, keyCode)) HoldKey(keys, keyCode);
}
