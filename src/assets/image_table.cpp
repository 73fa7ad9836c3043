/*
 * Holds the handle of each image slot, filled by the loader and read by the drawing code.
 */
#include "assets/image_table.h"

int imageTable[kImageTableSize];

int ImageSlot(int slot) { return (slot >= 0 && slot < kImageTableSize) ? imageTable[slot] : 0; }
