// Fixed-capacity pools for everything that moves or lives briefly in a stage. Each pool's owner
// declares its own field arrays; the `active` flags and the counters live here so that the slot
// searches and the claim and free protocols are the same for every kind.
#pragma once

namespace PoolKind {
constexpr int PlayerShot = 0;
constexpr int Enemy = 1;
constexpr int EnemyBullet = 2;
constexpr int Effect = 3;
constexpr int Wall = 5;
constexpr int Count = 6;  // kinds 4 and 6 do not exist; 4 has no slots
}  // namespace PoolKind

constexpr int kPoolCapacity[PoolKind::Count] = {
    200,   // PlayerShot
    1000,  // Enemy
    2000,  // EnemyBullet
    500,   // Effect
    0,     // unused
    1000,  // Wall
};

struct PoolCounters {
  int activeCount = 0;
  int highestUsed = 0;  // highest active slot, 0 when none is active
};

extern PoolCounters poolCounters[PoolKind::Count];

// Claims made in each pool since the program started. Never reset, so an index built from a pool
// can tell that the pool has changed since.
extern unsigned long poolClaims[PoolKind::Count];

// The flags behind PoolActive; read them through it.
namespace PoolFlags {
extern int playerShot[kPoolCapacity[PoolKind::PlayerShot]];
extern int enemy[kPoolCapacity[PoolKind::Enemy]];
extern int enemyBullet[kPoolCapacity[PoolKind::EnemyBullet]];
extern int effect[kPoolCapacity[PoolKind::Effect]];
extern int wall[kPoolCapacity[PoolKind::Wall]];
}  // namespace PoolFlags

// The pool's `active` array (kPoolCapacity[kind] ints), or nullptr for a kind without slots.
// Inline: the per-slot loops of the busiest passes ask for it millions of times a stage.
inline int* PoolActive(int kind) {
  switch (kind) {
    case PoolKind::PlayerShot: return PoolFlags::playerShot;
    case PoolKind::Enemy: return PoolFlags::enemy;
    case PoolKind::EnemyBullet: return PoolFlags::enemyBullet;
    case PoolKind::Effect: return PoolFlags::effect;
    case PoolKind::Wall: return PoolFlags::wall;
    default: return nullptr;
  }
}

// Lowest slot whose active flag is 0, or -1 when the pool is full.
int FindFreeSlot(int kind);
// Highest slot whose active flag is 1, or 0 when none is.
int HighestUsedSlot(int kind);

// The last three steps of a claim, after the owner has written the slot's fields:
// active = 1, activeCount + 1, highestUsed recomputed.
void MarkSlotClaimed(int kind, int slot);
// Frees one slot: active = 0, activeCount - 1, highestUsed recomputed.
void FreeSlot(int kind, int slot);
// Zeroes every pool's active flags and counters.
void ClearAllPools();
