/*
 * Reads and changes the party order kept in the run state. The active heroine is the partyOrder
 * entry at the 1-based leaderSlot. Passing the lead and the knock-out rotation both walk the order
 * from the leader on, skipping heroines whose table row has no hit points left.
 */
#include "player/party_order.h"

#include "app/state/run_state.h"
#include "player/heroine_table.h"

int newOrder[3] = {0, 0, 0};

int ActiveHeroine() {
  if (run.leaderSlot < 1 || run.leaderSlot > 3) return 0;
  const int heroine = run.partyOrder[run.leaderSlot - 1];
  return (heroine >= 0 && heroine <= kHeroineCount) ? heroine : 0;
}

bool IsInNewOrder(int heroine) {
  for (const int entry : newOrder) {
    if (entry == heroine) return true;
  }
  return false;
}

bool IsAlive(int heroine) {
  if (heroine < 0 || heroine > kHeroineCount) return false;
  return heroineTable[heroine].hitPoints > 0;
}

void SwitchLeader() {
  for (int step = 0; step < 3; ++step) {
    run.leaderSlot += 1;
    // Slot 3 wraps back to 1. After three steps the lead is back on the starting slot, so with
    // nobody else alive it ends where it began.
    if (run.leaderSlot == 4) run.leaderSlot = 1;
    if (IsAlive(run.partyOrder[run.leaderSlot - 1])) return;
  }
}

int RotateAfterKnockout() {
  // The following entries in turn, the leader's own last.
  for (int offset = 1; offset <= 3; ++offset) {
    int slot = run.leaderSlot + offset;
    // From leaderSlot 3, offset 1 gives 4, which becomes slot 1.
    if (slot > 3) slot -= 3;
    if (IsAlive(run.partyOrder[slot - 1])) {
      run.leaderSlot = slot;
      return 0;
    }
  }
  // The entries not filled yet are 0, so only the heroines placed so far count as taken.
  for (int entry = 0; entry < 3; ++entry) newOrder[entry] = 0;
  for (int entry = 0; entry < 3; ++entry) {
    for (int heroine = 1; heroine <= kHeroineCount; ++heroine) {
      if (IsAlive(heroine) && !IsInNewOrder(heroine)) {
        newOrder[entry] = heroine;
        break;
      }
    }
  }
  // With no living heroine at all, the first entry stays 0 and the order is left as it was.
  if (newOrder[0] == 0) return 1;
  for (int entry = 0; entry < 3; ++entry) run.partyOrder[entry] = newOrder[entry];
  run.leaderSlot = 1;
  return 0;
}
