#include "combat/enemy_update.h"

#include "app/state/pools.h"
#include "combat/enemy.h"
#include "combat/generators.h"
#include "combat/trooper.h"

void UpdateEnemies() {
  const int* active = EnemyActive();
  // The bound is read again after every slot: a trooper a generator just made acts at once.
  for (int slot = 0; slot <= poolCounters[PoolKind::Enemy].highestUsed; ++slot) {
    if (active[slot] != 1) continue;
    switch (enemies.type[slot]) {
      case EnemyType::Trooper: UpdateTrooper(slot); break;
      case EnemyType::Hive: UpdateHive(slot); break;
      case EnemyType::Spawner: UpdateSpawner(slot); break;
      default: break;  // locks, gates and the core only stand and wait
    }
  }
}
