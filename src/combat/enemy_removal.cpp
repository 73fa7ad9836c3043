#include "combat/enemy_removal.h"

#include "app/state/pools.h"
#include "app/state/run_state.h"
#include "assets/sound_table.h"
#include "combat/effects.h"
#include "combat/enemy.h"
#include "combat/enemy_grid.h"

namespace {

// Every enemy type of the game is below this.
constexpr int kSweptTypeLimit = 300;
// An enemy's death effect is preset deathEffect - 1 when deathEffect is in this range.
constexpr int kFirstDeathEffect = 1;
constexpr int kLastDeathEffect = 12;

// Removed like a kill, but without the experience or the slot search: the caller recomputes the
// highest slot once the whole group is gone.
void RemoveQuietly(int slot) {
  EnemyActive()[slot] = 0;
  poolCounters[PoolKind::Enemy].activeCount -= 1;
  RemoveEnemyFromGrid(slot);
}

void ApplyRole(int role) {
  // A banner that would start while another one runs is skipped, not queued.
  const bool bannersIdle = run.bannerOneTimer == 0 && run.bannerTwoTimer == 0;
  switch (role) {
    case EnemyRole::Leader:
      if (bannersIdle) run.bannerOneTimer = 1;
      break;
    case EnemyRole::GateKey:
      if (bannersIdle) run.bannerTwoTimer = 1;
      break;
    case EnemyRole::Goal:
      if (run.clearCountdown == 0) run.clearCountdown = 1;
      break;
    default: break;
  }
}

}  // namespace

void ShowEnemyDeath(int slot) {
  PlaySoundEffect(enemies.deathSound[slot]);
  const int deathEffect = enemies.deathEffect[slot];
  if (deathEffect >= kFirstDeathEffect && deathEffect <= kLastDeathEffect) {
    SpawnEffectPreset(deathEffect - 1, enemies.x[slot], enemies.y[slot]);
  }
}

void KillEnemy(int slot) {
  if (slot < 0 || slot >= kEnemyCapacity || EnemyActive()[slot] != 1) return;
  ShowEnemyDeath(slot);
  run.experience += enemies.experienceValue[slot];
  RemoveQuietly(slot);

  const int role = enemies.role[slot];
  if (role == EnemyRole::Leader || role == EnemyRole::GateKey) {
    const int* active = EnemyActive();
    const int group = enemies.group[slot];
    for (int member = 0; member <= poolCounters[PoolKind::Enemy].highestUsed; ++member) {
      if (active[member] != 1 || enemies.group[member] != group) continue;
      ShowEnemyDeath(member);
      RemoveQuietly(member);
    }
  }
  poolCounters[PoolKind::Enemy].highestUsed = HighestUsedSlot(PoolKind::Enemy);
  ApplyRole(role);
}

void DestroyAllEnemies() {
  const int* active = EnemyActive();
  for (int slot = 0; slot < kEnemyCapacity; ++slot) {
    if (active[slot] != 1 || enemies.type[slot] >= kSweptTypeLimit) continue;
    ShowEnemyDeath(slot);
    FreeSlot(PoolKind::Enemy, slot);
  }
}
