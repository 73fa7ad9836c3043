// Setting a stage up before its first frame, on a stage after the first: the roster refilled, the
// party back in its first order, the experience noted for a continue, the map's walls and the
// stage's objects, and the stage's music; no story scene, no frame shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "app/stage_start.h"
#include "app/state/menu_stack.h"
#include "app/state/pools.h"
#include "app/state/run_state.h"
#include "assets/sound_table.h"
#include "combat/enemy.h"
#include "combat/stage_layout.h"
#include "player/heroine_table.h"
#include "player/player.h"
#include "player/roster.h"
#include "support/headless_platform.h"
#include "support/map_file_writer.h"
#include "world/walls.h"

namespace {

class StageStartTest : public HeadlessPlatformTest {
 protected:
  void SetUp() override {
    HeadlessPlatformTest::SetUp();
    std::filesystem::create_directories("Map");
    run = RunState{};
    FillHeroineTable();
    ClearAllPools();
  }
  void TearDown() override {
    run = RunState{};
    PlayMusic(0);
    HeadlessPlatformTest::TearDown();
  }
};

TEST_F(StageStartTest, MusicTrackOfEveryStage) {
  struct Row {
    int stage;
    int music;
  };
  constexpr Row kRows[] = {
      {1, MusicId::EarlyStages},  {2, MusicId::EarlyStages}, {3, MusicId::MiddleStages}, {4, MusicId::MiddleStages},
      {5, MusicId::LateStages},   {6, MusicId::LateStages},  {7, MusicId::LateStages},   {0, 0},
      {8, 0},
  };
  for (const Row& row : kRows) EXPECT_EQ(StageMusic(row.stage), row.music) << "stage " << row.stage;
}

TEST_F(StageStartTest, AStageAfterTheFirstStartsFresh) {
  WriteMapFile("Map/MapData_005.dat", {{kWallLayerAOffset, 30, 40, 3}});  // stage 4's map: one 64 x 32 wall
  run.stage = 4;
  run.difficulty = 2;
  run.scene = SceneId::Stage;
  // How stage 3 may have ended: heroines down, another order and leader, experience earned, the
  // pause menu deep in its order page, the clock run, shots and an old wall left over.
  for (const int heroine : {1, 2, 5, 8}) heroineTable[heroine].hitPoints = 0;
  heroineTable[3].hitPoints = 40;
  run.partyOrder[0] = 6;
  run.partyOrder[1] = 7;
  run.partyOrder[2] = 3;
  run.leaderSlot = 3;
  run.experience = 4321;
  run.experienceAtStageStart = 17;
  run.stageClock = 9000;
  run.stageEnded = 1;
  menuStack.menuDepth = 2;
  menuStack.menuIds[2] = MenuId::OrderMenu;
  MarkSlotClaimed(PoolKind::PlayerShot, 7);
  AddWallBlock(5000.0, 5000.0, 1, 1);
  PlayMusic(MusicId::EarlyStages);

  StartStage();

  for (int heroine = 1; heroine <= kHeroineCount; ++heroine) {
    EXPECT_EQ(heroineTable[heroine].hitPoints, kRoster[heroine - 1].hitPoints) << "heroine " << heroine;
  }
  EXPECT_EQ(run.partyOrder[0], 1);
  EXPECT_EQ(run.partyOrder[1], 2);
  EXPECT_EQ(run.partyOrder[2], 3);
  EXPECT_EQ(run.leaderSlot, 1);
  EXPECT_EQ(run.experience, 4321) << "experience carries over from stage to stage";
  EXPECT_EQ(run.experienceAtStageStart, 4321) << "a continue goes back to this";
  EXPECT_EQ(run.stageClock, 0);
  EXPECT_EQ(run.stageEnded, 0);
  EXPECT_EQ(CurrentMenuId(), MenuId::PauseMenu);
  EXPECT_EQ(CurrentMenuRow(), 1);
  EXPECT_EQ(currentMusic, MusicId::MiddleStages);
  EXPECT_EQ(PresentedFrameCount(), 0) << "only stage 1 opens with a story scene";

  const StageRecipe* recipe = FindStageRecipe(4);
  ASSERT_NE(recipe, nullptr);
  EXPECT_EQ(player.x, recipe->startX);
  EXPECT_EQ(player.y, recipe->startY);
  EXPECT_EQ(run.cameraX, recipe->startX);
  EXPECT_EQ(run.cameraY, recipe->startY);
  EXPECT_EQ(poolCounters[PoolKind::PlayerShot].activeCount, 0);

  // The pool holds the recipe's objects in its order, the core among them.
  std::vector<int> types;
  for (int slot = 0; slot <= poolCounters[PoolKind::Enemy].highestUsed; ++slot) {
    if (EnemyActive()[slot] == 1) types.push_back(enemies.type[slot]);
  }
  std::vector<int> recipeTypes;
  for (const Placement& placement : recipe->placements) recipeTypes.push_back(placement.type);
  EXPECT_EQ(types, recipeTypes);
  EXPECT_EQ(std::count(types.begin(), types.end(), EnemyType::Core), 1);

  // The map's one wall, and nothing of the old one.
  ASSERT_EQ(poolCounters[PoolKind::Wall].activeCount, 1);
  EXPECT_EQ(walls.centerX[0], 30 * 32 + 32.0);
  EXPECT_EQ(walls.centerY[0], 40 * 32 + 16.0);
  EXPECT_EQ(walls.width[0], 64.0);
  EXPECT_EQ(walls.height[0], 32.0);
}

}  // namespace
