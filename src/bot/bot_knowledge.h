// What the bot knows of the party's hit points and of the structures. The expert reads them as they
// are. The human knows only what the HUD and the screen have shown: the HUD draws the leader's hit
// points alone, so the others' are remembered from when each last led, and the order menu's marks
// tell who is knocked out; a structure stands where the learnt map puts it until the screen shows
// it fallen, knocked down or back up. Gates are the exception: a lock's fall, which she sees, opens
// its gate, and the banner says so.
#pragma once

// Forgets everything: a new game or practice stage, whose party starts whole.
void ForgetKnowledge();

// The human looks at the HUD, the order menu's marks and the structures on screen; the expert
// needs no memory, so these do nothing for it. LookAtStructures needs the frame's camera
// (LookAtEnemies first).
void LookAtHud();
void LookAtOrderMenu();
void LookAtStructures();
// A continue brings the whole party back, as the game tells every player.
void KnowPartyRestored();

// The heroine's hit points as the bot knows them.
int KnownHitPoints(int heroine);

// Whether the bot believes the structure in the slot stands (any slot: a trooper's is read as it
// is), whether it believes a spawner there knocked down, and the type it believes stands there.
bool KnownStanding(int slot);
bool KnownDown(int slot);
int KnownType(int slot);
// The enemy slots worth asking about: those in use, and for the human any it still believes hold
// a structure.
int KnownEnemySlotsEnd();
// How many structures the bot believes stand.
int KnownStandingStructures();
