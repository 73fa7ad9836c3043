// Taking enemies off the map: a kill with its reward and its group and role rules, and the sweep
// when the stage is cleared.
#pragma once

// The enemy's death sound and, when it has one, its death effect at its position.
void ShowEnemyDeath(int slot);

// Kills the enemy in the slot: death sound and effect, its experience, and its role's rules. A
// hive or a lock takes every live enemy of its group along (no experience for those); a hive
// starts banner one, a lock banner two, when no banner is running; the core starts the clear
// countdown.
void KillEnemy(int slot);

// Removes every enemy, each with its death sound and death effect; no experience, no group or
// role rules.
void DestroyAllEnemies();
