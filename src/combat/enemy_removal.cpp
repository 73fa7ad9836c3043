#include "combat/enemy_removal.h"

#include "app/pools.h"
#include "assets/sound_table.h"
#include "combat/effects.h"
#include "combat/enemy.h"

namespace {

// Every enemy type of the game is below this.
constexpr int kSweptTypeLimit = 300;
// An enemy's death effect is preset deathEffect - 1 when deathEffect is in this range.
constexpr int kFirstDeathEffect = 1;
constexpr int kLastDeathEffect = 12;

}  // namespace

void DestroyAllEnemies() {
  int* active = EnemyActive();
  for (int slot = 0; slot < kEnemyCapacity; ++slot) {
    if (active[slot] != 1 || enemies.type[slot] >= kSweptTypeLimit) continue;
    PlaySoundEffect(enemies.deathSound[slot]);
    const int deathEffect = enemies.deathEffect[slot];
    if (deathEffect >= kFirstDeathEffect && deathEffect <= kLastDeathEffect) {
      SpawnEffectPreset(deathEffect - 1, enemies.x[slot], enemies.y[slot]);
    }
    FreeSlot(PoolKind::Enemy, slot);
  }
}
