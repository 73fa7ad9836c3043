// Passing the lead on and the hand-over after a knock-out.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "app/state/run_state.h"
#include "player/heroine_table.h"
#include "player/party_order.h"
#include "player/roster.h"

namespace {

using Order = std::array<int, 3>;

// The table is refilled before the knock-outs are applied, so a case never sees heroines knocked
// out by an earlier case. The leader slot counts from 1.
void SetParty(Order order, int leaderSlot, std::vector<int> down) {
  FillHeroineTable();
  for (const int heroine : down) heroineTable[heroine].hitPoints = 0;
  for (int entry = 0; entry < 3; ++entry) run.partyOrder[entry] = order[entry];
  run.leaderSlot = leaderSlot;
}

// The order is copied into an array so that a single EXPECT_EQ compares all three entries and
// prints them on failure.
Order PartyOrder() { return {run.partyOrder[0], run.partyOrder[1], run.partyOrder[2]}; }

// A result of 0 means somebody took the lead and 1 means nobody is left. In the third case only 4
// and 7 live, so the rebuilt order is {4, 7, 0}, with 0 filling the empty entry. In the
// empty-entry case the lead passes from slot 1 to slot 3 because slot 2 holds heroine 0. When
// nobody is left, the order and the slot stay untouched.
TEST(KnockoutRotation, Cases) {
  struct Case {
    const char* name;
    Order order;
    int leaderSlot;
    std::vector<int> down;
    int result;
    Order expectedOrder;
    int expectedLeaderSlot;
  };
  const Case cases[] = {
      {"last entry down, lead wraps to the first", {1, 2, 3}, 3, {3}, 0, {1, 2, 3}, 1},
      {"next entry down too, lead goes to the third", {1, 2, 3}, 1, {1, 2}, 0, {1, 2, 3}, 3},
      {"whole order down, the lowest living ids form the order", {1, 2, 3}, 2, {1, 2, 3, 5, 6, 8}, 0, {4, 7, 0}, 1},
      {"whole order down, three are left", {1, 2, 3}, 1, {1, 2, 3}, 0, {4, 5, 6}, 1},
      {"a living leader keeps the lead when everyone else is down", {1, 2, 3}, 2, {1, 3}, 0, {1, 2, 3}, 2},
      {"an empty entry is skipped", {4, 0, 7}, 1, {4}, 0, {4, 0, 7}, 3},
      {"nobody left", {6, 2, 5}, 2, {1, 2, 3, 4, 5, 6, 7, 8}, 1, {6, 2, 5}, 2},
  };
  for (const Case& test : cases) {
    SetParty(test.order, test.leaderSlot, test.down);
    EXPECT_EQ(RotateAfterKnockout(), test.result) << test.name;
    EXPECT_EQ(PartyOrder(), test.expectedOrder) << test.name;
    EXPECT_EQ(run.leaderSlot, test.expectedLeaderSlot) << test.name;
  }
}

// Each number is the leader slot after one more press. With heroine 2 down, pressing from slot 1
// goes to 3, then 1, then 3.
TEST(SwitchLeader, Cases) {
  struct Case {
    const char* name;
    Order order;
    int leaderSlot;
    std::vector<int> down;
    std::vector<int> leaderSlotsAfterPresses;
  };
  const Case cases[] = {
      {"all alive: round the order", {1, 2, 3}, 1, {}, {2, 3, 1, 2}},
      {"a knocked-out entry is passed over", {1, 2, 3}, 1, {2}, {3, 1, 3}},
      {"only the leader alive: the lead stays", {1, 2, 3}, 2, {1, 3}, {2, 2}},
      {"never stops on an empty entry", {4, 7, 0}, 1, {}, {2, 1, 2, 1}},
  };
  for (const Case& test : cases) {
    SetParty(test.order, test.leaderSlot, test.down);
    for (const int expected : test.leaderSlotsAfterPresses) {
      SwitchLeader();
      EXPECT_EQ(run.leaderSlot, expected) << test.name;
    }
  }
}

// After the rebuild, presses alternate between 7 and 4 and never land on the empty third entry.
TEST(SwitchLeader, AfterTheRebuiltOrderAlternatesBetweenTheTwoLeft) {
  SetParty({1, 2, 3}, 1, {1, 2, 3, 5, 6, 8});
  ASSERT_EQ(RotateAfterKnockout(), 0);
  ASSERT_EQ(PartyOrder(), (Order{4, 7, 0}));
  SwitchLeader();
  EXPECT_EQ(ActiveHeroine(), 7);
  SwitchLeader();
  EXPECT_EQ(ActiveHeroine(), 4);
}

// Id 0 marks an empty entry. It is never alive, just as an id whose hit points are zeroed is not.
TEST(IsAlive, EmptyEntryAndKnockedOut) {
  FillHeroineTable();
  heroineTable[5].hitPoints = 0;
  EXPECT_FALSE(IsAlive(0));
  EXPECT_FALSE(IsAlive(5));
  EXPECT_TRUE(IsAlive(6));
}

}  // namespace
