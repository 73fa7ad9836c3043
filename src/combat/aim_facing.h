// A trooper turns its aim into a whole-degree facing: the arc tangent of the aim in radians, times
// 180 over the game's own pi, plus 360 when negative, cut to a whole number. A trooper held in a
// crowd keeps its facing frame after frame while she walks a little, and whether the aim still
// lies inside the degree it faces can be told from two cross products instead of an arc tangent.
#pragma once

// The pi a trooper's aim is turned into degrees with; not the real one, and each whole degree's
// edge lies where this value puts it.
constexpr double kAimPi = 3.141592;

// True only when the facing the aim (offsetX, offsetY) gives is surely `facing`: the aim lies
// inside that degree with kAimFacingRoom radians to spare on either side. False when it does not,
// when it is that close to an edge, when offsetY is 0, and for the two slivers of a half turn
// around 180 degrees that the edges of the negative half leave over (told by the arc tangent).
bool SurelyAimsWithinFacing(int facing, double offsetX, double offsetY);

// Far beyond the rounding of the arc tangent, the degrees and the products (below 1e-14 radians),
// and far below the turn of any step she takes.
constexpr double kAimFacingRoom = 1e-10;
