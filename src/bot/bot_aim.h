// How the bot aims: shots fly only along the eight facings, so it picks the facing that passes
// closest to a target and asks whether the way there is clear.
#pragma once

#include "bot/bot_moves.h"

// A whole-degree heading's cosine and sine (a facing, a bullet's course).
struct Heading {
  double cosine = 0.0;
  double sine = 0.0;
};

// cos and sin of degrees * 3.14159265358979 / 180, as std::cos and std::sin give them.
Heading HeadingOf(int degrees);

struct Aim {
  bool has = false;
  int facing = 0;
  double lateral = 0.0;  // how far the target lies beside the line of fire
  double along = 0.0;    // how far ahead
};

// The one of the eight facings from (fromX, fromY) that passes closest to the point ahead; on a
// tie, the facing she already has. None when the point lies behind every facing.
Aim AimFrom(double fromX, double fromY, double x, double y);
// The same from where she stands.
Aim AimAt(double x, double y);

// Whether one of the eight facings from the point passes within `tolerance` of the target.
bool OnALineOfFire(double fromX, double fromY, double toX, double toY, double tolerance);

// Whether a shot, a few pixels wide, flies clear from one point to the other (see LineOfFireClear).
bool WideLineOfFireClear(double fromX, double fromY, double toX, double toY, int targetSlot);

// The arrow keys that walk toward a facing.
Move MoveOfFacing(int facing);
