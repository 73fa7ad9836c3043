#include "app/state/pools.h"

#include <algorithm>

PoolCounters poolCounters[PoolKind::Count];
unsigned long poolClaims[PoolKind::Count];

namespace PoolFlags {
int playerShot[kPoolCapacity[PoolKind::PlayerShot]];
int enemy[kPoolCapacity[PoolKind::Enemy]];
int enemyBullet[kPoolCapacity[PoolKind::EnemyBullet]];
int effect[kPoolCapacity[PoolKind::Effect]];
int wall[kPoolCapacity[PoolKind::Wall]];
}  // namespace PoolFlags

namespace {
bool IsPoolKind(int kind) { return kind >= 0 && kind < PoolKind::Count && kPoolCapacity[kind] > 0; }
}  // namespace

int FindFreeSlot(int kind) {
  if (!IsPoolKind(kind)) return -1;
  const int* active = PoolActive(kind);
  for (int slot = 0; slot < kPoolCapacity[kind]; ++slot) {
    if (active[slot] == 0) return slot;
  }
  return -1;
}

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
  poolClaims[kind] += 1;
  // The same as HighestUsedSlot: only this slot has changed, so only it can be the new highest.
  if (slot > poolCounters[kind].highestUsed) poolCounters[kind].highestUsed = slot;
}

void FreeSlot(int kind, int slot) {
  if (!IsPoolKind(kind) || slot < 0 || slot >= kPoolCapacity[kind]) return;
  const int* active = PoolActive(kind);
  PoolActive(kind)[slot] = 0;
  poolCounters[kind].activeCount -= 1;
  // The same as HighestUsedSlot: slots above the highest are all free, so a search is needed
  // only when the highest itself is freed, and it starts below it.
  int& highest = poolCounters[kind].highestUsed;
  if (slot < highest) return;
  while (highest > 0 && active[highest] != 1) highest -= 1;
}

void ClearAllPools() {
  for (int kind = 0; kind < PoolKind::Count; ++kind) {
    if (int* active = PoolActive(kind)) std::fill(active, active + kPoolCapacity[kind], 0);
    poolCounters[kind] = PoolCounters{};
  }
}
