// What the bot sees of the enemies in a frame: the camera and the troopers on screen near her. It knows where the fixed objects stand as a player who has learnt
// the map, but sees troopers only while they are on screen.
#pragma once

// Looks once a frame, before anything below is asked.
void LookAtEnemies();

// Whether the point is on the screen the camera shows.
bool OnScreen(double x, double y);

// The nearest trooper on screen within 190 pixels in a clear line of fire, or -1; of two
// as near, the one in the lower slot.
int NearestThreat();
// Whether at least `least` troopers on screen stand within `range` of her.
bool TroopersWithin(double range, int least);
