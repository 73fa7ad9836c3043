/*
 * Reads F1 straight from the keyboard on each call and keeps its own latch, apart from the logical
 * buttons' latches.
 */
#include "input/options_key.h"

#include "platform/platform.h"

namespace {

int optionsKeyLatch = 0;

}  // namespace

bool TakeOptionsKeyPress() {
  if (IsKeyDown(kOptionsKeyCode) == 0) {
    optionsKeyLatch = 0;
    return false;
  }
  if (optionsKeyLatch == 1) return false;
  optionsKeyLatch = 1;
  return true;
}

void ArmOptionsKeyLatch() { optionsKeyLatch = IsKeyDown(kOptionsKeyCode) != 0 ? 1 : 0; }
