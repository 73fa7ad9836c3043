// A quiet stage for combat tests: empty pools, the camera and the heroine at (1000, 1000), stage 1
// at NORMAL, no banner running and the party at full health.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "app/state/pools.h"
#include "app/state/run_state.h"
#include "combat/enemy.h"
#include "combat/enemy_bullets.h"
#include "combat/enemy_create.h"
#include "player/heroine_table.h"
#include "player/party_order.h"
#include "player/player.h"
#include "player/player_shots.h"
#include "player/roster.h"
#include "world/walls.h"

class CombatTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearAllPools();
    FillHeroineTable();
    run.stage = 1;
    run.difficulty = 1;
    run.cameraX = 1000.0;
    run.cameraY = 1000.0;
    run.activeRangeX = 400;
    run.activeRangeY = 500;
    run.experience = 0;
    run.bannerOneTimer = 0;
    run.bannerTwoTimer = 0;
    run.clearCountdown = 0;
    run.partyOrder[0] = 1;
    run.partyOrder[1] = 2;
    run.partyOrder[2] = 3;
    run.leaderSlot = 1;
    player = Player{};
    player.x = 1000.0;
    player.y = 1000.0;
    player.bodyHalfWidth = 4.0;
    player.bodyHalfHeight = 4.0;
    player.hitHalfWidth = 2.0;
    player.hitHalfHeight = 2.0;
  }

  static int Count(int kind) { return poolCounters[kind].activeCount; }
  static int& LeaderHitPoints() { return heroineTable[ActiveHeroine()].hitPoints; }

  // An enemy of a type from the table, in the lowest free slot; returns its slot.
  static int Place(int type, double x, double y, int role = EnemyRole::Member, int group = 0) {
    const int before = Count(PoolKind::Enemy);
    const int slot = FindFreeSlot(PoolKind::Enemy);
    PlaceEnemy(x, y, type, role, group);
    EXPECT_EQ(Count(PoolKind::Enemy), before + 1) << "placement refused";
    return slot;
  }

  // A wall block by centre and half sizes.
  static int AddWall(double centerX, double centerY, double halfWidth, double halfHeight, int layer = 1) {
    const int slot = FindFreeSlot(PoolKind::Wall);
    walls.centerX[slot] = centerX;
    walls.centerY[slot] = centerY;
    walls.halfWidth[slot] = halfWidth;
    walls.halfHeight[slot] = halfHeight;
    walls.width[slot] = 2 * halfWidth;
    walls.height[slot] = 2 * halfHeight;
    walls.layer[slot] = layer;
    MarkSlotClaimed(PoolKind::Wall, slot);
    return slot;
  }

  // A player shot standing still at (x, y) with a square hit box.
  static int AddShot(double x, double y, int damage, double hitHalfSize = 4.0) {
    const int slot = FindFreeSlot(PoolKind::PlayerShot);
    SpawnPlayerShot(x, y, 1001, damage, 0.0, 0, 0, 32, hitHalfSize);
    return slot;
  }

  // A trooper bullet standing still at (x, y).
  static int AddBullet(double x, double y) {
    const int slot = FindFreeSlot(PoolKind::EnemyBullet);
    SpawnEnemyBullet(15, 1012, 0, 0.0, x, y, 3.0, 3.0, 32.0, 32.0);
    return slot;
  }

  // The first values the generator gives after seeding it.
  static std::vector<int> RandSequence(unsigned int seed, int count) {
    std::srand(seed);
    std::vector<int> values;
    for (int i = 0; i < count; ++i) values.push_back(std::rand());
    std::srand(seed);
    return values;
  }
};
