// Checks of what must always hold between two frames: the pools' counters match their slots, hit
// points and the special gauge stay in range, the party order is sound and the camera keeps the
// heroine inside its dead zone. Run after every frame in sanitizer builds and with
// --check-invariants; a broken one ends the program loudly.
#pragma once

#include <string>

// The first broken invariant in words, or "" when all hold.
std::string FindBrokenInvariant();

// Turns the check after every frame on or off (on from the start in sanitizer builds).
void SetInvariantChecks(bool enabled);
// Called once per frame: on a broken invariant, prints it on stderr and exits with status 3.
void CheckInvariantsAfterFrame();
