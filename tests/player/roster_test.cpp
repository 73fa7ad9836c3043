// The roster that every stage start writes into the heroine table.
#include <gtest/gtest.h>

#include "player/heroine_table.h"
#include "player/roster.h"

namespace {

// Hit points are changed and the table is filled again, which shows that filling overwrites the
// old values rather than keeping them. Row 0 stays all zero because id 0 stands for an empty party
// entry.
TEST(Roster, EveryStageStartRestoresHitPointsAndLeavesRowZeroEmpty) {
  FillHeroineTable();
  heroineTable[2].hitPoints = 0;
  heroineTable[8].hitPoints = 35;
  FillHeroineTable();
  for (int heroine = 1; heroine <= kHeroineCount; ++heroine) EXPECT_EQ(heroineTable[heroine].hitPoints, 100);
  EXPECT_EQ(heroineTable[0].hitPoints, 0);
  EXPECT_EQ(heroineTable[0].walkSpeed, 0.0);
  EXPECT_EQ(heroineTable[0].spriteBase, 0);
}

// The values grow per heroine by fixed steps. Heroine 3 gets spriteBase 6200, faceSlot 171 and
// specialWeapon 13. Only walk speed, special cost and main weapon are checked for single heroines.
TEST(Roster, WhatSetsTheHeroinesApart) {
  FillHeroineTable();
  for (int heroine = 1; heroine <= kHeroineCount; ++heroine) {
    EXPECT_EQ(heroineTable[heroine].spriteBase, 6000 + 100 * (heroine - 1));
    EXPECT_EQ(heroineTable[heroine].faceSlot, 141 + 10 * heroine);
    EXPECT_EQ(heroineTable[heroine].specialWeapon, 10 + heroine);
    EXPECT_EQ(heroineTable[heroine].gaugeRegen, heroine == 4 ? 3 : 2) << "only Perrin refills faster";
  }
  EXPECT_EQ(heroineTable[7].walkSpeed, 2.0);  // Pipa is slowest
  EXPECT_EQ(heroineTable[1].walkSpeed, 3.0);
  EXPECT_EQ(heroineTable[8].walkSpeed, 3.0);
  EXPECT_EQ(heroineTable[7].specialCost, 20);
  EXPECT_EQ(heroineTable[4].mainWeapon, 2);
  EXPECT_EQ(heroineTable[7].mainWeapon, 3);
  EXPECT_EQ(heroineTable[8].mainWeapon, 4);
  EXPECT_STREQ(HeroineName(6), "Corvina");
  EXPECT_STREQ(HeroineName(0), "");
}

}  // namespace
