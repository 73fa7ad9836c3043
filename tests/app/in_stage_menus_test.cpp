// The pause menu, the order change, the end-game question and the continue prompt.
#include <array>
#include <vector>

#include "app/in_stage_menus.h"
#include "app/state/menu_stack.h"
#include "combat/enemy.h"
#include "combat/enemy_create.h"
#include "combat/stage_layout.h"
#include "player/party_order.h"
#include "stage_fixture.h"
#include "world/map_file.h"
#include "world/walls.h"

namespace {

using Order = std::array<int, 3>;
// Copies the three run.partyOrder entries into one array so that EXPECT_EQ compares a whole order
// at once; 0 marks an empty entry.
Order PartyOrder() { return {run.partyOrder[0], run.partyOrder[1], run.partyOrder[2]}; }
// Gives the order being built in the order menu in the same form. run.partyOrder changes only once
// that order is confirmed.
Order NewOrder() { return {newOrder[0], newOrder[1], newOrder[2]}; }

class MenuTest : public StageTest {
 protected:
  // The Pause frame opens the pause menu on row 1, and the empty frame releases the button so the
  // next press counts as new. Fire on row 1 then enters the order menu. Because the ASSERT sits in
  // a helper, a failure leaves only the helper, so the test goes on and also reports later
  // failures.
  void OpenOrderMenu() {
    Frame({Button::Pause});
    Frame();
    Press(Button::Fire);
    ASSERT_EQ(CurrentMenuId(), MenuId::OrderMenu);
  }
  // Moves the cursor to a row from wherever it is, going down.
  void CursorTo(int row) {
    // At most eight presses are needed because the order menu's eight rows wrap, so any row from 1
    // to 8 can be reached from any start. A row outside 1 to 8 is never reached and fails the
    // assertion.
    for (int press = 0; press < 8 && CurrentMenuRow() != row; ++press) Press(Button::Down);
    ASSERT_EQ(CurrentMenuRow(), row);
  }
  // The row number is the heroine's id, so picking heroine 6 means pressing Fire on row 6.
  void Pick(int heroine) {
    CursorTo(heroine);
    Press(Button::Fire);
  }
};

// Switch moves the lead to slot 2. pickCount is the 1-based position of the next pick, so it reads
// 1 on opening and 4 after three picks. The depth of 2 is the pause menu plus the order menu. The
// fourth Fire confirms the order {6,2,5}. Slot 2 is kept, so the active heroine becomes
// partyOrder[1], which is 2.
TEST_F(MenuTest, NewOrderAppliesWithTheLeaderSlotKept) {
  Frame({Button::Switch});  // leader slot 2
  Frame();
  OpenOrderMenu();
  EXPECT_EQ(menuStack.menuDepth, 2);
  EXPECT_EQ(pickCount, 1);
  Pick(6);
  Pick(2);
  Pick(5);
  EXPECT_EQ(NewOrder(), (Order{6, 2, 5}));
  EXPECT_EQ(pickCount, 4);
  EXPECT_EQ(PartyOrder(), (Order{1, 2, 3})) << "not applied before \"CHOICE OK!!\"";
  Press(Button::Fire);
  EXPECT_EQ(PartyOrder(), (Order{6, 2, 5}));
  EXPECT_EQ(run.leaderSlot, 2);
  EXPECT_EQ(ActiveHeroine(), 2);
  EXPECT_EQ(CurrentMenuId(), MenuId::PauseMenu);
  EXPECT_EQ(CurrentMenuRow(), 1);
  EXPECT_EQ(run.pauseOpen, 1);
}

// A pick that is refused leaves pickCount unchanged. That holds for heroine 4 at 0 hit points, and
// for heroine 7 pressed a second time while the cursor stays on row 7.
TEST_F(MenuTest, KnockedOutOrAlreadyPickedHeroinesCannotBePicked) {
  heroineTable[4].hitPoints = 0;
  OpenOrderMenu();
  Pick(4);
  EXPECT_EQ(pickCount, 1);
  Pick(7);
  Press(Button::Fire);  // Pipa again
  EXPECT_EQ(pickCount, 2);
  EXPECT_EQ(NewOrder(), (Order{7, 0, 0}));
}

// Up from row 1 wraps to row 8 and Down from row 8 wraps to row 1. Seven Downs from row 1 reach
// row 8 without wrapping.
TEST_F(MenuTest, CursorWrapsOverAllEightRows) {
  OpenOrderMenu();
  Press(Button::Up);
  EXPECT_EQ(CurrentMenuRow(), 8);
  Press(Button::Down);
  EXPECT_EQ(CurrentMenuRow(), 1);
  for (int press = 0; press < 7; ++press) Press(Button::Down);
  EXPECT_EQ(CurrentMenuRow(), 8);
}

TEST_F(MenuTest, TwoRowMenusWrap) {
  Frame({Button::Pause});
  Frame();
  Press(Button::Up);
  EXPECT_EQ(CurrentMenuRow(), 2);
  Press(Button::Down);
  EXPECT_EQ(CurrentMenuRow(), 1);
}

// Only heroines 2 and 7 have hit points left, so heroine 1 is refused as well. Each Lock first
// takes back the latest pick, 7 and then 2, then leaves the order menu, then closes the pause
// menu. Nothing was confirmed, so the party order stays 1,2,3.
TEST_F(MenuTest, BackTakesPicksBackOneByOneThenLeaves) {
  for (const int heroine : {1, 3, 4, 5, 6, 8}) heroineTable[heroine].hitPoints = 0;
  run.leaderSlot = 2;  // Brisa leads, so no knock-out is pending
  OpenOrderMenu();
  Pick(2);
  Pick(7);
  Pick(1);  // refused: the order cannot be completed
  EXPECT_EQ(pickCount, 3);
  Press(Button::Lock);
  EXPECT_EQ(NewOrder(), (Order{2, 0, 0}));
  Press(Button::Lock);
  EXPECT_EQ(NewOrder(), (Order{0, 0, 0}));
  EXPECT_EQ(CurrentMenuId(), MenuId::OrderMenu);
  Press(Button::Lock);
  EXPECT_EQ(CurrentMenuId(), MenuId::PauseMenu);
  EXPECT_EQ(run.pauseOpen, 1);
  Press(Button::Lock);
  EXPECT_EQ(run.pauseOpen, 0);
  EXPECT_EQ(PartyOrder(), (Order{1, 2, 3}));
}

// Lock held from the frame that leaves the order menu does not also close the pause menu. Only a
// release (the empty frame) followed by a fresh press closes it.
TEST_F(MenuTest, BackHeldOnFromASubMenuStopsAtThePauseMenuUntilPressedAgain) {
  OpenOrderMenu();
  Frame({Button::Lock});
  EXPECT_EQ(CurrentMenuId(), MenuId::PauseMenu);
  EXPECT_EQ(run.pauseOpen, 1);
  Frame({Button::Lock});
  EXPECT_EQ(run.pauseOpen, 1);
  Frame();
  Frame({Button::Lock});
  EXPECT_EQ(run.pauseOpen, 0);
}

// Lock is the facing lock in play: strafing holds it, and the menu opened then must stay open.
TEST_F(MenuTest, LockHeldWhenThePauseMenuOpensDoesNotCloseItOnlyANewPressDoes) {
  // Lock's latch reads 1 from the frame the pause menu opens. Thirty more held frames leave the
  // menu open, and only a release followed by a new press closes it.
  Frame({Button::Lock});
  Frame({Button::Lock, Button::Pause});
  ASSERT_EQ(run.pauseOpen, 1);
  EXPECT_EQ(input.latch[Button::Lock], 1);
  for (int frame = 0; frame < 30; ++frame) {
    Frame({Button::Lock});
    ASSERT_EQ(run.pauseOpen, 1) << frame;
  }
  Frame();
  EXPECT_EQ(run.pauseOpen, 1);
  Frame({Button::Lock});
  EXPECT_EQ(run.pauseOpen, 0);
}

// Pause closes every menu at once and drops the three picks without applying them. Opening the
// pause menu again starts a new stack of depth 1 with the cursor on row 1.
TEST_F(MenuTest, PauseClosesFromTheOrderMenuWithoutApplyingAndReopensAtTheTop) {
  OpenOrderMenu();
  Pick(4);
  Pick(5);
  Pick(6);
  Press(Button::Pause);
  EXPECT_EQ(run.pauseOpen, 0);
  EXPECT_EQ(PartyOrder(), (Order{1, 2, 3}));
  Press(Button::Pause);
  EXPECT_EQ(run.pauseOpen, 1);
  EXPECT_EQ(menuStack.menuDepth, 1);
  EXPECT_EQ(CurrentMenuId(), MenuId::PauseMenu);
  EXPECT_EQ(CurrentMenuRow(), 1);
}

// Row 2 of the pause menu asks the question with its cursor on row 1, and row 2 of the question
// answers "NO". Lock backs out of the question the same way. When the question is asked again its
// cursor is back on row 1, so a single Fire answers "YES" and ends the stage for the title.
TEST_F(MenuTest, EndGameQuestion) {
  Frame({Button::Pause});
  Frame();
  Press(Button::Down);
  Press(Button::Fire);
  ASSERT_EQ(CurrentMenuId(), MenuId::EndGameMenu);
  EXPECT_EQ(CurrentMenuRow(), 1);
  Press(Button::Down);
  Press(Button::Fire);  // "NO"
  EXPECT_EQ(CurrentMenuId(), MenuId::PauseMenu);
  EXPECT_EQ(CurrentMenuRow(), 2) << "the pause menu's cursor stays on \"EXIT GAME\"";
  Press(Button::Fire);
  Press(Button::Lock);  // back from the question
  EXPECT_EQ(CurrentMenuId(), MenuId::PauseMenu);
  Press(Button::Fire);
  Press(Button::Fire);  // "YES"
  EXPECT_EQ(run.stageEnded, 1);
  EXPECT_EQ(run.scene, SceneId::Title);
}

// A continue restores the experience to its value at stage start (4200 becomes 1200). It heals all
// eight heroines to 100 and resets the party to 1,2,3 led by slot 1.
TEST_F(MenuTest, ContinueYesRestartsTheStageAsItBegan) {
  run.experience = 4200;
  run.experienceAtStageStart = 1200;
  run.stageClock = 3000;
  for (int heroine = 1; heroine <= kHeroineCount; ++heroine) heroineTable[heroine].hitPoints = 0;
  run.partyOrder[0] = 7;
  run.leaderSlot = 3;
  OpenContinuePrompt();
  Frame({Button::Fire});  // still held from play: armed, so it does not answer
  EXPECT_EQ(run.continueOpen, 1);
  Frame();
  Press(Button::Fire);
  EXPECT_EQ(run.continueOpen, 0);
  EXPECT_EQ(run.stageEnded, 0);
  EXPECT_EQ(PartyOrder(), (Order{1, 2, 3}));
  EXPECT_EQ(run.leaderSlot, 1);
  EXPECT_EQ(run.stageClock, 1) << "restarted at 0, then one frame played";
  EXPECT_EQ(run.experience, 1200);
  for (int heroine = 1; heroine <= kHeroineCount; ++heroine) EXPECT_EQ(heroineTable[heroine].hitPoints, 100);
}

// The stage comes back from its map file: the recipe's start point and objects, the walls of both
// wall layers, and the objects of the object layer, each centred 64 px right of and below its
// cell's corner, x running in the outer loop.
TEST_F(MenuTest, ContinueYesRebuildsTheStageFromItsMap) {
  // Each record gives a layer offset, an x cell, a y cell and a value. The two object records are
  // a spawner at (104,200) and a core at (100,201). The two wall records put one block on each
  // wall layer.
  WriteMapFile("Map/MapData_002.dat", {{kObjectLayerOffset, 104, 200, 2},  // a spawner
                                       {kObjectLayerOffset, 100, 201, 5},  // a core
                                       {kWallLayerAOffset, 10, 12, 1},     // 32 x 32
                                       {kWallLayerBOffset, 20, 5, 4}});    // 64 x 64
  // Whatever the stage held before the last heroine fell goes.
  player.x = 5000.0;
  player.y = 5000.0;
  PlaceEnemy(5000.0, 5000.0, EnemyType::Trooper, EnemyRole::Member, 0);
  AddWallBlock(4000.0, 4000.0, 1, 7);
  OpenContinuePrompt();
  Frame();
  Press(Button::Fire);
  ASSERT_EQ(run.continueOpen, 0);

  // After the continue, both the player and the camera stand on the start point of the recipe for
  // stage 1.
  const StageRecipe* recipe = FindStageRecipe(1);
  ASSERT_NE(recipe, nullptr);
  EXPECT_EQ(player.x, recipe->startX);
  EXPECT_EQ(player.y, recipe->startY);
  EXPECT_EQ(run.cameraX, recipe->startX);
  EXPECT_EQ(run.cameraY, recipe->startY);

  // Holds only the fields being compared; the defaulted == lets two vectors of blocks be compared
  // in one expectation.
  struct Block {
    double centerX;
    double centerY;
    double width;
    int layer;
    bool operator==(const Block&) const = default;
  };
  std::vector<Block> blocks;
  // Scans slots 0 to highestUsed inclusive and keeps those whose active flag is exactly 1.
  for (int slot = 0; slot <= poolCounters[PoolKind::Wall].highestUsed; ++slot) {
    if (WallActive()[slot] == 1) blocks.push_back({walls.centerX[slot], walls.centerY[slot], walls.width[slot], walls.layer[slot]});
  }
  // A wall's centre is its cell corner plus half its width. Layer B at (20,5) is 64 wide:
  // 640+32=672 and 160+32=192. Layer A at (10,12) is 32 wide: 320+16=336 and 384+16=400. Layers A
  // and B come back as 1 and 2.
  EXPECT_EQ(blocks, (std::vector<Block>{{672.0, 192.0, 64.0, 2}, {336.0, 400.0, 32.0, 1}}));

  std::vector<int> recipeTypes;
  std::vector<int> objectTypes;
  // A live enemy on one of the two object cells must be a member of group 0. Every other live
  // enemy is taken to come from the recipe.
  for (int slot = 0; slot <= poolCounters[PoolKind::Enemy].highestUsed; ++slot) {
    if (EnemyActive()[slot] != 1) continue;
    // An object's centre is 32 times its cell plus 64; for the spawner that is 32*104+64=3392
    // across and 32*200+64=6464 down.
    const bool spawnerCell = enemies.x[slot] == 32.0 * 104 + 64.0 && enemies.y[slot] == 32.0 * 200 + 64.0;
    const bool coreCell = enemies.x[slot] == 32.0 * 100 + 64.0 && enemies.y[slot] == 32.0 * 201 + 64.0;
    EXPECT_NE(enemies.x[slot], 5000.0) << "the trooper from before the continue is still there";
    if (!spawnerCell && !coreCell) {
      recipeTypes.push_back(enemies.type[slot]);
      continue;
    }
    objectTypes.push_back(enemies.type[slot]);
    EXPECT_EQ(enemies.role[slot], EnemyRole::Member);
    EXPECT_EQ(enemies.group[slot], 0);
  }
  // The core comes first: its x cell is 100, below the spawner's 104, and cells are read with x in
  // the outer loop.
  EXPECT_EQ(objectTypes, (std::vector<int>{EnemyType::Core, EnemyType::Spawner}));
  std::vector<int> expectedRecipeTypes;
  for (const Placement& placement : recipe->placements) expectedRecipeTypes.push_back(placement.type);
  // The recipe's enemies appear in slot order with the same types, in the same order, as the
  // recipe's placements.
  EXPECT_EQ(recipeTypes, expectedRecipeTypes);
}

// Down moves the prompt's cursor to row 2, and Fire there ends the stage and goes to the title,
// with no restart.
TEST_F(MenuTest, ContinueNoGoesToTheTitle) {
  OpenContinuePrompt();
  Frame();
  Press(Button::Down);
  EXPECT_EQ(CurrentMenuRow(), 2);
  Press(Button::Fire);
  EXPECT_EQ(run.stageEnded, 1);
  EXPECT_EQ(run.scene, SceneId::Title);
}

}  // namespace
