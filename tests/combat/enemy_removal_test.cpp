// The stage-clear sweep.
#include <gtest/gtest.h>

#include "app/state/pools.h"
#include "app/state/run_state.h"
#include "combat/effects.h"
#include "combat/enemy.h"
#include "combat/enemy_removal.h"

namespace {

void AddEnemy(int type, int deathEffect, double x, double y) {
  const int slot = FindFreeSlot(PoolKind::Enemy);
  enemies.type[slot] = type;
  enemies.deathEffect[slot] = deathEffect;
  enemies.deathSound[slot] = 21;
  enemies.experienceValue[slot] = 1000;
  enemies.role[slot] = EnemyRole::Member;
  enemies.x[slot] = x;
  enemies.y[slot] = y;
  MarkSlotClaimed(PoolKind::Enemy, slot);
}

TEST(DestroyAllEnemies, RemovesEveryEnemyWithItsDeathEffectAndNoReward) {
  ClearAllPools();
  run.experience = 500;
  AddEnemy(EnemyType::Trooper, 3, 10.0, 20.0);
  AddEnemy(EnemyType::Hive, 1, 30.5, 40.5);
  AddEnemy(300, 1, 0.0, 0.0);  // not an enemy type: stays
  AddEnemy(EnemyType::Core, 0, 0.0, 0.0);  // no death effect
  AddEnemy(EnemyType::Gate, 13, 0.0, 0.0);  // outside the effect range
  // A gap in the pool does not stop the sweep.
  FreeSlot(PoolKind::Enemy, 1);
  AddEnemy(EnemyType::Spawner, 1, 50.0, 60.0);
  ASSERT_EQ(enemies.type[1], EnemyType::Spawner);

  DestroyAllEnemies();

  EXPECT_EQ(poolCounters[PoolKind::Enemy].activeCount, 1);
  EXPECT_EQ(EnemyActive()[2], 1);
  EXPECT_EQ(poolCounters[PoolKind::Enemy].highestUsed, 2);
  EXPECT_EQ(run.experience, 500);
  ASSERT_EQ(poolCounters[PoolKind::Effect].activeCount, 2);
  EXPECT_EQ(effects.imageSlot[0], 1141);  // the trooper's blast, preset 2
  EXPECT_EQ(effects.x[0], 10.0);
  EXPECT_EQ(effects.imageSlot[1], 1101);  // the spawner's big blast, preset 0
  EXPECT_EQ(effects.y[1], 60.0);
}

}  // namespace
