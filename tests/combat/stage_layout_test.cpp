/*
 * Checks the stage recipes and how loading them fills the shared enemy pool, the heroine and the
 * camera. Each recipe is checked in two ways: as a list, for counts, roles, groups and positions,
 * and by loading it, which turns the list into enemies in pool slots. The fixture moves the
 * working folder to the build's compiled data so that maps load by relative path, and moves it
 * back afterwards. Each load clears every pool first, so enemies land in slots counted from 0. Two
 * tests also write the global floor and object layers directly and put back what they changed.
 */
#include "combat/stage_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "app/state/pools.h"
#include "app/state/run_state.h"
#include "combat/enemy.h"
#include "player/player.h"
#include "world/map_file.h"

namespace {

namespace fs = std::filesystem;

// Loads layouts with the compiled maps of the build as the working folder.
class StageLayoutTest : public ::testing::Test {
 protected:
  // The relative Map paths checked at the end of this file only resolve from this folder, so the
  // change must come before any load. Difficulty is reset because creation reads the run's
  // difficulty.
  void SetUp() override {
    previous_ = fs::current_path();
    fs::current_path(std::string(FULGORAMA_BINARY_DIR) + "/data");
    ClearAllPools();
    run.difficulty = 1;
  }
  // Restores the saved folder so that later test suites do not run from inside the data folder.
  void TearDown() override { fs::current_path(previous_); }

  // Clearing first makes slot numbers equal list positions, as long as nothing is refused. The
  // stage goes into the run because enemies are created with the run's stage, not with the
  // argument.
  static void Load(int stage) {
    ClearAllPools();
    run.stage = stage;
    LoadStageLayout(stage);
  }
  // Scans the whole capacity rather than up to the highest used slot, so a gap left by a refused
  // placement does not hide later enemies.
  static std::vector<int> ActiveSlots() {
    std::vector<int> slots;
    for (int slot = 0; slot < kEnemyCapacity; ++slot) if (EnemyActive()[slot] == 1) slots.push_back(slot);
    return slots;
  }

  fs::path previous_;
};

// placements counts the recipe's list, while created counts the enemies the load makes. The two
// differ where a duplicate is refused: 39 against 38 for stage 2, and 41 against 40 for stage 5.
// lockGatePairs is checked against the key towers and the gates separately.
struct StageTotals {
  int stage;
  int mapNumber;
  int startX, startY;
  int placements;
  int created;
  int hives;
  int spawners;
  int freeSpawners;
  int lockGatePairs;
  int coreX, coreY;
};

// startX and startY are where both the heroine and the camera must be after a load. coreX and
// coreY are the single core's position.
constexpr StageTotals kTotals[] = {
    // stage map start         list made hives spawners free pairs core
    {1, 2, 928, 2080, 34, 34, 7, 22, 0, 2, 3648, 784},
    {2, 3, 2848, 2656, 39, 38, 8, 28, 0, 1, 992, 464},
    {3, 4, 3264, 1600, 47, 47, 6, 32, 6, 4, 2656, 2032},
    {4, 5, 1568, 3552, 39, 39, 6, 28, 2, 2, 1600, 752},
    {5, 6, 2144, 2688, 41, 40, 5, 33, 4, 1, 2176, 400},
    {6, 7, 1568, 4064, 45, 45, 4, 32, 12, 4, 1600, 1392},
    {7, 8, 1568, 1600, 27, 27, 2, 20, 12, 2, 1600, 720},
};

TEST_F(StageLayoutTest, EachStageHasItsCountsStartAndCore) {
  for (const StageTotals& totals : kTotals) {
    SCOPED_TRACE(totals.stage);
    const StageRecipe* recipe = FindStageRecipe(totals.stage);
    ASSERT_NE(recipe, nullptr);
    EXPECT_EQ(recipe->mapNumber, totals.mapNumber);
    EXPECT_EQ(static_cast<int>(recipe->placements.size()), totals.placements);
    // Each comparison adds true as 1 and false as 0, so each counter tallies its own type.
    int hives = 0, spawners = 0, freeSpawners = 0, locks = 0, gates = 0, cores = 0;
    for (const Placement& p : recipe->placements) {
      hives += p.type == EnemyType::Hive;
      spawners += p.type == EnemyType::Spawner;
      // A spawner in group 0 belongs to no hive and is counted as free.
      freeSpawners += p.type == EnemyType::Spawner && p.group == 0;
      locks += p.type == EnemyType::KeyTower;
      gates += p.type == EnemyType::Gate;
      if (p.type == EnemyType::Core) {
        ++cores;
        EXPECT_EQ(p.x, totals.coreX);
        EXPECT_EQ(p.y, totals.coreY);
      }
    }
    EXPECT_EQ(hives, totals.hives);
    EXPECT_EQ(spawners, totals.spawners);
    EXPECT_EQ(freeSpawners, totals.freeSpawners);
    EXPECT_EQ(locks, totals.lockGatePairs);
    EXPECT_EQ(gates, totals.lockGatePairs);
    EXPECT_EQ(cores, 1);

    // The load comes after the list checks, so a failed count still reports its own stage through
    // the trace.
    Load(totals.stage);
    EXPECT_EQ(poolCounters[PoolKind::Enemy].activeCount, totals.created);
    EXPECT_EQ(player.x, totals.startX);
    EXPECT_EQ(player.y, totals.startY);
    EXPECT_EQ(run.cameraX, totals.startX);
    EXPECT_EQ(run.cameraY, totals.startY);
  }
}

// Every recipe uses only the five types below. Hives are leaders of groups 1 to 8, spawners are
// members of groups 0 to 8, and each key tower shares its group with exactly one gate. The core is
// always the goal in group 999.
TEST_F(StageLayoutTest, RolesAndGroupsFollowTheTypes) {
  for (int stage = 1; stage <= kStageCount; ++stage) {
    SCOPED_TRACE(stage);
    std::vector<int> hiveGroups, lockGroups, gateGroups;
    for (const Placement& p : FindStageRecipe(stage)->placements) {
      switch (p.type) {
        case EnemyType::Hive:
          EXPECT_EQ(p.role, EnemyRole::Leader);
          EXPECT_TRUE(p.group >= 1 && p.group <= 8);
          hiveGroups.push_back(p.group);
          break;
        case EnemyType::Spawner: EXPECT_EQ(p.role, EnemyRole::Member); EXPECT_TRUE(p.group >= 0 && p.group <= 8); break;
        case EnemyType::KeyTower: EXPECT_EQ(p.role, EnemyRole::GateKey); lockGroups.push_back(p.group); break;
        case EnemyType::Gate: EXPECT_EQ(p.role, EnemyRole::Member); gateGroups.push_back(p.group); break;
        case EnemyType::Core: EXPECT_EQ(p.role, EnemyRole::Goal); EXPECT_EQ(p.group, 999); break;
        default: ADD_FAILURE() << "unexpected type " << p.type;
      }
    }
    // Hives must be numbered in list order starting at 1, so the third hive in the list must be
    // group 3.
    for (size_t i = 0; i < hiveGroups.size(); ++i) EXPECT_EQ(hiveGroups[i], static_cast<int>(i) + 1);
    // Locks and gates may appear in different orders in the list. After sorting, equal vectors
    // mean one gate for each lock, and the next loop requires the groups to run 101, 102 and so on
    // with no gap.
    std::sort(lockGroups.begin(), lockGroups.end());
    std::sort(gateGroups.begin(), gateGroups.end());
    EXPECT_EQ(lockGroups, gateGroups);
    for (size_t i = 0; i < lockGroups.size(); ++i) EXPECT_EQ(lockGroups[i], 101 + static_cast<int>(i));
  }
}

// Stage 1 refuses nothing, so the enemy in slot i must be list entry i, with the same position,
// type, role and group.
TEST_F(StageLayoutTest, StageOneIsPlacedRowByRowIntoTheLowestSlots) {
  const Placement expected[] = {
      {1280, 1536, EnemyType::Hive, EnemyRole::Leader, 1},     {1264, 1624, EnemyType::Spawner, EnemyRole::Member, 1},
      {1424, 1560, EnemyType::Spawner, EnemyRole::Member, 1},  {1920, 1568, EnemyType::Hive, EnemyRole::Leader, 2},
      {1712, 1496, EnemyType::Spawner, EnemyRole::Member, 2},  {1680, 1592, EnemyType::Spawner, EnemyRole::Member, 2},
      {1696, 1248, EnemyType::KeyTower, EnemyRole::GateKey, 101}, {1568, 1184, EnemyType::Gate, EnemyRole::Member, 101},
      {1472, 608, EnemyType::Hive, EnemyRole::Leader, 3},      {1168, 824, EnemyType::Spawner, EnemyRole::Member, 3},
      {1648, 632, EnemyType::Spawner, EnemyRole::Member, 3},   {2064, 792, EnemyType::Spawner, EnemyRole::Member, 3},
      {2496, 1280, EnemyType::Hive, EnemyRole::Leader, 4},     {2192, 1112, EnemyType::Spawner, EnemyRole::Member, 4},
      {2224, 1592, EnemyType::Spawner, EnemyRole::Member, 4},  {2800, 1720, EnemyType::Spawner, EnemyRole::Member, 4},
      {2656, 2176, EnemyType::KeyTower, EnemyRole::GateKey, 102}, {3040, 1792, EnemyType::Gate, EnemyRole::Member, 102},
      {2496, 2080, EnemyType::Hive, EnemyRole::Leader, 5},     {2448, 1880, EnemyType::Spawner, EnemyRole::Member, 5},
      {2544, 1912, EnemyType::Spawner, EnemyRole::Member, 5},  {2848, 2080, EnemyType::Hive, EnemyRole::Leader, 6},
      {2864, 1912, EnemyType::Spawner, EnemyRole::Member, 6},  {2768, 1976, EnemyType::Spawner, EnemyRole::Member, 6},
      {3616, 1472, EnemyType::Hive, EnemyRole::Leader, 7},     {3344, 1976, EnemyType::Spawner, EnemyRole::Member, 7},
      {3568, 2136, EnemyType::Spawner, EnemyRole::Member, 7},  {3376, 1400, EnemyType::Spawner, EnemyRole::Member, 7},
      {3888, 1400, EnemyType::Spawner, EnemyRole::Member, 7},  {3440, 1144, EnemyType::Spawner, EnemyRole::Member, 7},
      {3888, 1144, EnemyType::Spawner, EnemyRole::Member, 7},  {3472, 824, EnemyType::Spawner, EnemyRole::Member, 8},
      {3856, 824, EnemyType::Spawner, EnemyRole::Member, 8},   {3648, 784, EnemyType::Core, EnemyRole::Goal, 999},
  };
  // A difficulty other than the fixture's 1 shows that the load really uses the run's difficulty.
  run.difficulty = 2;
  Load(1);
  ASSERT_EQ(ActiveSlots().size(), std::size(expected));
  for (int slot = 0; slot < static_cast<int>(std::size(expected)); ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(enemies.x[slot], expected[slot].x);
    EXPECT_EQ(enemies.y[slot], expected[slot].y);
    EXPECT_EQ(enemies.type[slot], expected[slot].type);
    EXPECT_EQ(enemies.role[slot], expected[slot].role);
    EXPECT_EQ(enemies.group[slot], expected[slot].group);
  }
  // The hive in slot 0 expects 500 hit points and the core in slot 33 expects 1200, so the values
  // differ by type as well as by stage and difficulty.
  EXPECT_EQ(enemies.hitPoints[0], (1 * 2 + 3) * 100);  // placed with the run's stage and difficulty
  EXPECT_EQ(enemies.hitPoints[33], (1 * 2 + 10) * 100);
}

// Holds the same fields as a Placement plus the stage, so one flat table can serve every stage.
struct FixedObject {
  int stage;
  int type;
  int group;
  int x, y;
};

// Hives, locks and gates of stages 2 to 7: the map of each stage is built around these.
constexpr FixedObject kFixedObjects[] = {
    {2, EnemyType::Hive, 1, 2688, 1760}, {2, EnemyType::KeyTower, 101, 1024, 1440}, {2, EnemyType::Gate, 101, 2272, 1376},
    {2, EnemyType::Hive, 2, 864, 1568},  {2, EnemyType::Hive, 3, 2560, 960},        {2, EnemyType::Hive, 4, 2016, 960},
    {2, EnemyType::Hive, 5, 2016, 608},  {2, EnemyType::Hive, 6, 2560, 608},        {2, EnemyType::Hive, 7, 896, 672},
    {2, EnemyType::Hive, 8, 1120, 672},
    {3, EnemyType::Hive, 1, 3968, 1248}, {3, EnemyType::Hive, 2, 3488, 960},        {3, EnemyType::Hive, 3, 2432, 960},
    {3, EnemyType::KeyTower, 101, 3584, 1152}, {3, EnemyType::Gate, 101, 2656, 2176},
    {3, EnemyType::KeyTower, 102, 2016, 512},  {3, EnemyType::Gate, 102, 1376, 1184},
    {3, EnemyType::Hive, 4, 1504, 1248},
    {3, EnemyType::KeyTower, 103, 1120, 1120}, {3, EnemyType::Gate, 103, 1152, 2656},
    {3, EnemyType::Hive, 5, 960, 2464},  {3, EnemyType::Hive, 6, 896, 3200},
    {3, EnemyType::KeyTower, 104, 1760, 2784}, {3, EnemyType::Gate, 104, 2144, 2688},
    {4, EnemyType::Hive, 1, 1248, 3040}, {4, EnemyType::Hive, 2, 1856, 2784},       {4, EnemyType::Hive, 3, 1600, 2432},
    {4, EnemyType::Hive, 4, 1472, 1984}, {4, EnemyType::Hive, 5, 1728, 1984},       {4, EnemyType::Hive, 6, 1600, 1248},
    {4, EnemyType::KeyTower, 101, 1280, 992}, {4, EnemyType::Gate, 101, 1600, 1024},
    {4, EnemyType::KeyTower, 102, 1920, 992}, {4, EnemyType::Gate, 102, 1600, 960},
    {5, EnemyType::KeyTower, 101, 1120, 1376}, {5, EnemyType::Gate, 101, 2176, 2208},
    {5, EnemyType::Hive, 1, 3296, 2560}, {5, EnemyType::Hive, 2, 3488, 2112},       {5, EnemyType::Hive, 3, 1120, 2272},
    {5, EnemyType::Hive, 4, 1536, 1408}, {5, EnemyType::Hive, 5, 2176, 1216},
    {6, EnemyType::Hive, 1, 1344, 3584}, {6, EnemyType::Hive, 2, 1824, 3584},
    {6, EnemyType::KeyTower, 101, 1376, 3296}, {6, EnemyType::Gate, 101, 1600, 3168},
    {6, EnemyType::KeyTower, 102, 1824, 3296}, {6, EnemyType::Gate, 102, 1600, 3104},
    {6, EnemyType::KeyTower, 103, 1248, 2336}, {6, EnemyType::Gate, 103, 1600, 2208},
    {6, EnemyType::KeyTower, 104, 1952, 2336}, {6, EnemyType::Gate, 104, 1600, 2144},
    {6, EnemyType::Hive, 3, 1408, 2528}, {6, EnemyType::Hive, 4, 1824, 2528},
    {7, EnemyType::Hive, 1, 1248, 1056}, {7, EnemyType::Hive, 2, 1952, 1056},
    {7, EnemyType::KeyTower, 101, 1376, 896}, {7, EnemyType::Gate, 101, 1504, 832},
    {7, EnemyType::KeyTower, 102, 1824, 896}, {7, EnemyType::Gate, 102, 1696, 832},
};

// Keeps only hives, key towers and gates, in recipe order, and pairs them one to one with this
// stage's table rows. That checks their order as well as their positions.
TEST_F(StageLayoutTest, HivesLocksAndGatesOfStagesTwoToSevenStandAtTheirPointsInListOrder) {
  for (int stage = 2; stage <= kStageCount; ++stage) {
    SCOPED_TRACE(stage);
    std::vector<Placement> fixed;
    for (const Placement& p : FindStageRecipe(stage)->placements) {
      if (p.type == EnemyType::Hive || p.type == EnemyType::KeyTower || p.type == EnemyType::Gate) fixed.push_back(p);
    }
    std::vector<FixedObject> expected;
    for (const FixedObject& object : kFixedObjects) if (object.stage == stage) expected.push_back(object);
    ASSERT_EQ(fixed.size(), expected.size());
    for (size_t i = 0; i < fixed.size(); ++i) {
      EXPECT_EQ(fixed[i].type, expected[i].type) << i;
      EXPECT_EQ(fixed[i].group, expected[i].group) << i;
      EXPECT_EQ(fixed[i].x, expected[i].x) << i;
      EXPECT_EQ(fixed[i].y, expected[i].y) << i;
    }
  }
}

// Counts the spawners immediately after each hive. Counting stops at the first entry that is not a
// spawner of that hive's group.
TEST_F(StageLayoutTest, SpawnersComeWithTheirHivesInListOrder) {
  // Spawners of a group directly follow its hive, except the row of stage 4 and the free ones.
  const int expectedCounts[][9] = {
      // stage, spawners of groups 1..8 counted right after each hive
      {2, 8, 2, 3, 3, 3, 5, 2, 2}, {3, 8, 4, 0, 6, 4, 4, 0, 0}, {4, 3, 3, 4, 3, 3, 4, 0, 0},
      {5, 10, 6, 5, 4, 4, 0, 0, 0}, {6, 6, 6, 4, 4, 0, 0, 0, 0}, {7, 4, 4, 0, 0, 0, 0, 0, 0},
  };
  for (const auto& counts : expectedCounts) {
    SCOPED_TRACE(counts[0]);
    // Column 0 of a row is the stage number, and columns 1 to 8 are indexed directly by the hive's
    // group.
    const auto placements = FindStageRecipe(counts[0])->placements;
    for (size_t i = 0; i < placements.size(); ++i) {
      if (placements[i].type != EnemyType::Hive) continue;
      const int group = placements[i].group;
      int following = 0;
      // The size test comes first so that a hive at the end of the list never reads past it.
      while (i + 1 + following < placements.size() && placements[i + 1 + following].type == EnemyType::Spawner &&
             placements[i + 1 + following].group == group) {
        ++following;
      }
      EXPECT_EQ(following, counts[group]) << "group " << group;
    }
  }
}

// A duplicated list entry makes no second enemy. The one stage 2 spawner at (2064, 952) is refused
// outright, and the stage 5 point appears twice in the list but yields exactly one enemy.
TEST_F(StageLayoutTest, DuplicatedPlacementsAreRefusedWhenPlaced) {
  Load(2);
  for (int slot : ActiveSlots()) {
    EXPECT_FALSE(enemies.x[slot] == 2064 && enemies.y[slot] == 952) << "the spawner on hive 4 of stage 2 was made";
  }
  Load(5);
  int atRepeatedPoint = 0;
  for (int slot : ActiveSlots()) atRepeatedPoint += enemies.x[slot] == 1488 && enemies.y[slot] == 2488;
  EXPECT_EQ(atRepeatedPoint, 1);
  // With slots filled in list order, the types in the lowest slots show how each list begins.
  EXPECT_EQ(enemies.type[0], EnemyType::KeyTower);  // stage 5 begins with its lock and gate
  EXPECT_EQ(enemies.type[1], EnemyType::Gate);
  Load(7);
  EXPECT_EQ(enemies.type[0], EnemyType::Core);  // stage 7 begins with its core
}

// Stages 0, 8 and -1 must leave everything alone. The heroine, the camera and one floor cell are
// set to marker values beforehand, so any write during the load would show.
TEST_F(StageLayoutTest, StageOutsideOneToSevenLoadsNothing) {
  for (int stage : {0, 8, -1}) {
    ClearAllPools();
    player.x = 11.0;
    run.cameraX = 12.0;
    FloorLayer[3][3] = 77;
    LoadStageLayout(stage);
    EXPECT_EQ(poolCounters[PoolKind::Enemy].activeCount, 0);
    EXPECT_EQ(player.x, 11.0);
    EXPECT_EQ(run.cameraX, 12.0);
    EXPECT_EQ(FloorLayer[3][3], 77);
    EXPECT_EQ(FindStageRecipe(stage), nullptr);
  }
  // The map numbers in kTotals run one above the stage, so these names would belong to stages 0
  // and 8, and neither file is in the data folder.
  EXPECT_FALSE(fs::exists("Map/MapData_009.dat"));
  EXPECT_FALSE(fs::exists("Map/MapData_001.dat"));
}

// A damaged map's object layer can hold any int: only values that name an enemy type place one.
TEST_F(StageLayoutTest, MapObjectsOfAnyValuePlaceOnlyEnemyTypes) {
  struct Case {
    int object;
    int placedType;  // 0: nothing placed
  };
  // Valid values are 1 for a hive, 5 for a core and -99 for a trooper. Values just outside the
  // valid ones, and values at or near both ends of the int range, must place nothing.
  constexpr Case kCases[] = {
      {1, EnemyType::Hive},        {5, EnemyType::Core},  {-99, EnemyType::Trooper}, {6, 0}, {-100, 0},
      {INT_MAX, 0},                {INT_MAX - 99, 0},     {INT_MAX - 100, 0},        {INT_MIN, 0},
  };
  // The whole layer is emptied so that the single cell set below is the only object that can be
  // placed.
  for (auto& column : ObjectLayer) std::fill(std::begin(column), std::end(column), 0);
  for (const Case& test : kCases) {
    SCOPED_TRACE(test.object);
    ClearAllPools();
    // The first index gives x and the second gives y. Cell [50][60] is expected at 32 × 50 + 64 =
    // 1664 and 32 × 60 + 64 = 1984.
    ObjectLayer[50][60] = test.object;
    PlaceMapObjects();
    if (test.placedType == 0) {
      EXPECT_EQ(poolCounters[PoolKind::Enemy].activeCount, 0);
    } else {
      ASSERT_EQ(poolCounters[PoolKind::Enemy].activeCount, 1);
      EXPECT_EQ(enemies.type[0], test.placedType);
      EXPECT_EQ(enemies.x[0], 32.0 * 50 + 64.0);
      EXPECT_EQ(enemies.y[0], 32.0 * 60 + 64.0);
    }
  }
  // The object layer is global, so the cell is cleared again for the tests that follow.
  ObjectLayer[50][60] = 0;
}

}  // namespace
