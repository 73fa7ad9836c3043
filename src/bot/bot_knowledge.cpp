/*
 * Keeps what the human profile believes about the party's hit points and the stage's structures,
 * and answers the Known queries from that belief; the expert profile reads the live game state
 * instead. A heroine's remembered hit points change only from the HUD while she leads, from the
 * order menu when she is out, or back to full on a continue. Structure beliefs are relearnt from
 * the live slots when the stage changes or its clock runs back. After that, each frame refreshes
 * slots on screen, gates, and slots where a structure newly appears. ForgetKnowledge resets it
 * all.
 */
#include "bot/bot_knowledge.h"

#include <algorithm>

#include "app/state/pools.h"
#include "app/state/run_state.h"
#include "bot/bot_sight.h"
#include "bot/bot_state.h"
#include "combat/enemy.h"
#include "player/heroine_table.h"
#include "player/party_order.h"

namespace {

// Assumed for a heroine not yet seen, and the ceiling the HUD reading is clamped to.
constexpr int kFullHitPoints = 100;

// One slot's structure as last seen, or as the learnt map places it.
struct StructureBelief {
  bool standing = false;  // believed to stand here (else the slot is read as it is)
  int type = 0;
  bool down = false;
};

struct Memory {
  // Indexed by heroine number from 1, hence the extra entry.
  int hitPoints[kHeroineCount + 1];
  StructureBelief structures[kEnemyCapacity];
  // Lets scans reach remembered slots past the live pool's highest used slot.
  int structureSlotsEnd = 0;  // no belief at or beyond this slot
  int stage = -1;
  int lastStageClock = 0;
};

Memory memory;

bool IsHuman() { return bot.profile == BotProfile::Human; }

bool IsStructureType(int type) {
  return type == EnemyType::Hive || type == EnemyType::Spawner || type == EnemyType::KeyTower ||
         type == EnemyType::Gate || type == EnemyType::Core;
}

int EnemySlotsInUse() { return std::min(poolCounters[PoolKind::Enemy].highestUsed + 1, kEnemyCapacity); }

bool StructureAt(int slot) { return EnemyActive()[slot] == 1 && IsStructureType(enemies.type[slot]); }

void SeeStructure(int slot) {
  StructureBelief& belief = memory.structures[slot];
  belief.standing = StructureAt(slot);
  belief.type = belief.standing ? enemies.type[slot] : 0;
  belief.down = belief.standing && enemies.down[slot] == 1;
  // The end only grows, so a slot whose structure fell is still scanned until relearnt.
  if (belief.standing) memory.structureSlotsEnd = std::max(memory.structureSlotsEnd, slot + 1);
}

// A stage (re)starts with every structure in place, as a player who has learnt it knows.
void LearnMap() {
  std::fill(std::begin(memory.structures), std::end(memory.structures), StructureBelief{});
  memory.structureSlotsEnd = 0;
  for (int slot = 0; slot < EnemySlotsInUse(); ++slot) SeeStructure(slot);
}

}  // namespace

void ForgetKnowledge() {
  std::fill(std::begin(memory.hitPoints), std::end(memory.hitPoints), kFullHitPoints);
  std::fill(std::begin(memory.structures), std::end(memory.structures), StructureBelief{});
  memory.structureSlotsEnd = 0;
  memory.stage = -1;
  memory.lastStageClock = 0;
}

void LookAtHud() {
  if (!IsHuman()) return;
  const int leader = ActiveHeroine();
  // The bar shows 0 to 100.
  memory.hitPoints[leader] = std::clamp(heroineTable[leader].hitPoints, 0, kFullHitPoints);
}

void LookAtOrderMenu() {
  if (!IsHuman()) return;
  for (int heroine = 1; heroine <= kHeroineCount; ++heroine) {
    if (heroineTable[heroine].hitPoints < 1) memory.hitPoints[heroine] = 0;
  }
}

void KnowPartyRestored() {
  if (!IsHuman()) return;
  std::fill(std::begin(memory.hitPoints), std::end(memory.hitPoints), kFullHitPoints);
}

void LookAtStructures() {
  if (!IsHuman()) return;
  // A clock lower than last frame's means the same stage began again, so the map is relearnt.
  if (run.stage != memory.stage || run.stageClock < memory.lastStageClock) {
    memory.stage = run.stage;
    LearnMap();
  }
  memory.lastStageClock = run.stageClock;
  const int end = std::max(EnemySlotsInUse(), memory.structureSlotsEnd);
  for (int slot = 0; slot < end; ++slot) {
    const StructureBelief& belief = memory.structures[slot];
    // A slot keeps its structure's place after it falls, until something new takes it; what
    // takes it off screen shows itself once it comes on screen.
    const bool seen = OnScreen(enemies.x[slot], enemies.y[slot]);
    // Gates are re-read wherever they are, so a gate falling off screen is believed at once.
    const bool gate = belief.type == EnemyType::Gate || (StructureAt(slot) && enemies.type[slot] == EnemyType::Gate);
    if (seen || gate || (!belief.standing && StructureAt(slot))) SeeStructure(slot);
  }
}

int KnownHitPoints(int heroine) {
  // The leader's own bar is on screen, so her value is read exactly.
  if (!IsHuman() || heroine == ActiveHeroine()) return heroineTable[heroine].hitPoints;
  return memory.hitPoints[heroine];
}

bool KnownStanding(int slot) {
  if (slot < 0 || slot >= kEnemyCapacity) return false;
  // A belief that a structure stands outranks the live slot, so one that fell off screen still
  // counts as standing for the human.
  if (IsHuman() && memory.structures[slot].standing) return true;
  return EnemyActive()[slot] == 1;
}

bool KnownDown(int slot) {
  if (IsHuman() && memory.structures[slot].standing) return memory.structures[slot].down;
  return enemies.down[slot] == 1;
}

int KnownType(int slot) {
  if (IsHuman() && memory.structures[slot].standing) return memory.structures[slot].type;
  return enemies.type[slot];
}

int KnownEnemySlotsEnd() {
  return IsHuman() ? std::max(EnemySlotsInUse(), memory.structureSlotsEnd) : EnemySlotsInUse();
}

int KnownStandingStructures() {
  int count = 0;
  if (IsHuman()) {
    // Each standing flag adds 0 or 1.
    for (int slot = 0; slot < memory.structureSlotsEnd; ++slot) count += memory.structures[slot].standing;
  } else {
    for (int slot = 0; slot < EnemySlotsInUse(); ++slot) count += StructureAt(slot);
  }
  return count;
}
