// The heroine's shots in flight: straight lines at their own speed, gone once well off screen.
// Hits on enemies and walls are settled by the collision pass.
#pragma once

#include "app/state/pools.h"
#include "world/projectiles.h"

constexpr int kPlayerShotCapacity = kPoolCapacity[PoolKind::PlayerShot];

using PlayerShot = Projectiles<kPlayerShotCapacity>;

extern PlayerShot playerShots;

// The pool's active flags (kPlayerShotCapacity ints).
inline int* PlayerShotActive() { return PoolActive(PoolKind::PlayerShot); }

// One shot in the lowest free slot; with the pool full the shot is dropped.
void SpawnPlayerShot(double x, double y, int imageSlot, int damage, double speed, int moveAngle, int drawAngle,
                     int spriteSize, double hitHalfSize);

// Flies every shot one step and removes those that have left the area around the camera.
void MovePlayerShots();
