// The activation box around the camera: only an enemy inside it acts. Troopers and generators ask
// it for themselves, beneath the pass that runs them all.
#pragma once

// Whether the enemy stands inside the activation box around the camera (limits included).
bool EnemyInView(int slot);
