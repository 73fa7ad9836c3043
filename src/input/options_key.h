// F1 opens the options screen from the title and during a stage, and closes it again. It is no
// logical button: it has no pad source and cannot be given to an action.
#pragma once

constexpr int kOptionsKeyCode = 59;  // F1 in the DirectInput numbering
constexpr const char* kOptionsKeyName = "F1";

// True in the frame the options key goes down; not again until it has been released.
bool TakeOptionsKeyPress();
// A press still held now must be released before it counts (the screen it opened or closed is
// not to flicker back).
void ArmOptionsKeyLatch();
