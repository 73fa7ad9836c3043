// The party order: three heroines, the one at the leader slot active. Passing the lead on, and
// handing it over when the leader is knocked out.
#pragma once

// The heroine id at the leader slot (0 when the slot is empty or out of range).
int ActiveHeroine();

// The order menu's picks; the knock-out rotation also builds a new order here.
extern int newOrder[3];

// Whether the heroine (1..8) is one of newOrder's entries; an entry not chosen yet is 0.
bool IsInNewOrder(int heroine);

// A heroine is alive while her hit points are above 0; id 0 (an empty entry) never is.
bool IsAlive(int heroine);

// Moves the lead to the next living heroine of the order; with nobody else alive it stays put.
void SwitchLeader();

// After the leader's knock-out: the next living heroine of the order leads, or, when the whole
// order is down, the lowest-numbered living heroines form a new one. 1 when nobody is left.
int RotateAfterKnockout();
