// What the bot sees of the enemies in a frame: the camera, the structures standing, and the
// troopers on screen near her. It knows where the fixed objects stand as a player who has learnt
// the map, but sees troopers only while they are on screen.
#pragma once

// How far a trooper may stand to be aimed at.
constexpr double kTrooperAimRange = 190.0;

// Looks once a frame, before anything below is asked.
void LookAtEnemies();

// Whether the point is on the screen the camera shows.
bool OnScreen(double x, double y);
// Whether everything within `reach` of the point on both axes is surely on screen.
bool ScreenHoldsBoxAround(double x, double y, double reach);

int StandingStructures();
bool Alive(int slot);

// The nearest trooper on screen within the aim's range in a clear line of fire, or -1; of two
// as near, the one in the lower slot.
int NearestThreat();
// Whether at least `least` troopers on screen stand within `range` of her (at most the aim's).
bool TroopersWithin(double range, int least);
