// The troopers' slow bullets: aimed at the heroine when fired, then straight on at constant speed
// until they leave the area around the camera. Hits on the heroine and on walls are settled by
// the collision pass.
#pragma once

#include "app/state/pools.h"
#include "world/projectiles.h"

constexpr int kEnemyBulletCapacity = kPoolCapacity[PoolKind::EnemyBullet];

// A bullet's damage is taken from the leader's hit points on a hit.
using EnemyBullet = Projectiles<kEnemyBulletCapacity>;

extern EnemyBullet enemyBullets;

// The pool's active flags (kEnemyBulletCapacity ints).
inline int* EnemyBulletActive() { return PoolActive(PoolKind::EnemyBullet); }

// What every trooper bullet is made of.
constexpr int kTrooperBulletDamage = 15;
constexpr int kTrooperBulletImage = 1012;  // a 32 x 32 picture
constexpr double kTrooperBulletHitHalfSize = 3.0;
constexpr double kTrooperBulletCullHalfSize = 32.0;

// One bullet in the lowest free slot; a full pool drops it.
void SpawnEnemyBullet(int damage, int imageSlot, int moveAngle, double speed, double x, double y, double hitHalfWidth,
                      double hitHalfHeight, double cullHalfWidth, double cullHalfHeight);

// A trooper bullet from (x, y) aimed at the heroine, turned by angleOffset degrees.
void FireAimedBullet(int angleOffset, double speed, double x, double y);

// Moves every bullet one step and removes those that have left the area around the camera.
void MoveEnemyBullets();
