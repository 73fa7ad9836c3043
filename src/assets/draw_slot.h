// Drawing a sprite by slot. While the run's worldView is 1, positions are world pixels and the
// camera offset is subtracted; otherwise they are screen pixels. Positions are truncated.
#pragma once

void DrawSlot(double x, double y, int slot);
void DrawSlotStretched(double x, double y, double width, double height, int transparent, int slot);
