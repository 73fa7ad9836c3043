// The enemies' per-frame behaviour: troopers chase, wander and shoot; hives and spawners produce
// troopers. Only what stands near the camera acts; locks, gates and the core never act.
#pragma once

// One behaviour step for every live enemy, in slot order. Enemies created during the pass in a
// higher slot act in the same pass.
void UpdateEnemies();
