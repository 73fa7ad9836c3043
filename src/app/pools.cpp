/*
 * Keeps, for each pool kind, a flag array where 1 marks a live slot and 0 a free one, beside
 * counters of live slots and the highest live slot. Claiming and freeing set the flag and then
 * recount both counters, and the invariant check compares them with the flags.
 */
#include "app/pools.h"

#include <algorithm>

PoolCounters poolCounters[PoolKind::Count];

namespace {
int playerShotActive[kPoolCapacity[PoolKind::PlayerShot]];
int enemyActive[kPoolCapacity[PoolKind::Enemy]];
int enemyBulletActive[kPoolCapacity[PoolKind::EnemyBullet]];
int effectActive[kPoolCapacity[PoolKind::Effect]];
int wallActive[kPoolCapacity[PoolKind::Wall]];

// A kind with zero capacity counts as no pool, so every function below leaves it alone.
bool IsPoolKind(int kind) { return kind >= 0 && kind < PoolKind::Count && kPoolCapacity[kind] > 0; }
}  // namespace

int* PoolActive(int kind) {
  switch (kind) {
    case PoolKind::PlayerShot: return playerShotActive;
    case PoolKind::Enemy: return enemyActive;
    case PoolKind::EnemyBullet: return enemyBulletActive;
    case PoolKind::Effect: return effectActive;
    case PoolKind::Wall: return wallActive;
    default: return nullptr;
  }
}

// Returns the lowest free slot without claiming it; the caller claims it with MarkSlotClaimed. -1
// when the pool is full or the kind is unknown.
int FindFreeSlot(int kind) {
  if (!IsPoolKind(kind)) return -1;
  const int* active = PoolActive(kind);
  for (int slot = 0; slot < kPoolCapacity[kind]; ++slot) {
    if (active[slot] == 0) return slot;
  }
  return -1;
}

// Scans down from the top. 0 both when nothing is live and when only slot 0 is, so only
// activeCount tells those apart.
int HighestUsedSlot(int kind) {
  if (!IsPoolKind(kind)) return 0;
  const int* active = PoolActive(kind);
  for (int slot = kPoolCapacity[kind] - 1; slot >= 0; --slot) {
    if (active[slot] == 1) return slot;
  }
  return 0;
}

void MarkSlotClaimed(int kind, int slot) {
  if (!IsPoolKind(kind) || slot < 0 || slot >= kPoolCapacity[kind]) return;
  PoolActive(kind)[slot] = 1;
  poolCounters[kind].activeCount += 1;
  poolCounters[kind].highestUsed = HighestUsedSlot(kind);
}

// Freeing the top slot lets the scan find the next one down: with slots 2 and 5 live, freeing 5
// leaves highestUsed at 2.
void FreeSlot(int kind, int slot) {
  if (!IsPoolKind(kind) || slot < 0 || slot >= kPoolCapacity[kind]) return;
  PoolActive(kind)[slot] = 0;
  poolCounters[kind].activeCount -= 1;
  poolCounters[kind].highestUsed = HighestUsedSlot(kind);
}

void ClearAllPools() {
  for (int kind = 0; kind < PoolKind::Count; ++kind) {
    // A kind without a flag array still gets its counters zeroed.
    if (int* active = PoolActive(kind)) std::fill(active, active + kPoolCapacity[kind], 0);
    poolCounters[kind] = PoolCounters{};
  }
}
