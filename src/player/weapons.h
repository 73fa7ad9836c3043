// The heroines' guns: one volley of a weapon type from the heroine toward her facing, with its
// sound, muzzle flashes, cooldown and shots.
#pragma once

// Fires one volley of the weapon type from the heroine; types other than 1-4 and 11-18 do nothing
// at all.
void FireWeapon(int type);
