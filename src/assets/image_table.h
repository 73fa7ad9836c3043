// Every sprite of the game, named by slot number: a group base plus a frame, row, tile or digit.
// Slots that nothing fills stay 0, an empty image that draws nothing.
#pragma once

constexpr int kImageTableSize = 6725;

extern int imageTable[kImageTableSize];

// Loads the picture files and cuts them into their slots. A missing file leaves -1 in its slots.
void LoadImages();

// The handle in a slot, or 0 for a slot number outside the table.
int ImageSlot(int slot);
