// The values of pi the game's rules turn degrees and radians with. They differ because each rule
// keeps the rounding it was made with, and a different one would move things: a facing or an
// aimed bullet's whole degrees change where the arc tangent lies near a degree's edge, and a step
// along a heading lands a last bit elsewhere. Walking, flying and the heroine's shot starts use
// 3.141592; the aim of an enemy bullet and the turn of a sprite drawn in the world use 3.1415.
#pragma once

// Headings of everything that walks or flies, and a trooper's aim turned into its facing.
constexpr double kMovementPi = 3.141592;
// Where the heroine's shots and muzzle flashes start around her.
constexpr double kShotStartPi = 3.141592;
// The angle an enemy bullet is aimed at, in whole degrees.
constexpr double kBulletAimPi = 3.1415;
// The turn of a sprite drawn in the world.
constexpr double kSpriteTurnPi = 3.1415;
