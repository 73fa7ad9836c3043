// Plays the seven compiled stage maps through with a flood fill of the heroine's 8 x 8 body:
// walls keep her inside the camera's range, every object stands on open floor, generators have
// room to spawn, gates close their passages, and opening the gates whose locks she can reach
// leads to every hive, lock and the core.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "app/state/pools.h"
#include "app/state/run_state.h"
#include "combat/enemy.h"
#include "combat/stage_layout.h"
#include "player/player.h"
#include "world/map_file.h"
#include "world/walls.h"

namespace {

// Body positions on an 8-pixel lattice: point (i, j) is a body centred at (8i + 4, 8j + 4). Every
// wall and object edge lies on a multiple of 8, so the lattice sees exactly the gaps the body fits.
constexpr int kLattice = kMapCells * kTileSize / 8;
constexpr double kBodyHalf = 4.0;

struct Box {
  double x, y, halfWidth, halfHeight;
};

bool BodyOverlaps(int i, int j, const Box& box) {
  return std::fabs(8.0 * i + 4.0 - box.x) < kBodyHalf + box.halfWidth &&
         std::fabs(8.0 * j + 4.0 - box.y) < kBodyHalf + box.halfHeight;
}

// Calls visit(i, j) for every lattice point whose body overlaps the box.
template <typename Visit>
void ForEachOverlappedPoint(const Box& box, Visit visit) {
  const int firstI = std::max(0, static_cast<int>((box.x - box.halfWidth) / 8) - 2);
  const int lastI = std::min(kLattice - 1, static_cast<int>((box.x + box.halfWidth) / 8) + 2);
  const int firstJ = std::max(0, static_cast<int>((box.y - box.halfHeight) / 8) - 2);
  const int lastJ = std::min(kLattice - 1, static_cast<int>((box.y + box.halfHeight) / 8) + 2);
  for (int j = firstJ; j <= lastJ; ++j) {
    for (int i = firstI; i <= lastI; ++i) {
      if (BodyOverlaps(i, j, box)) visit(i, j);
    }
  }
}

// The type-independent wall tiles of every theme: wall top, wall face, wall block and obstacle,
// in both rows of the theme, under both of their values where the sheet cut repeats a column.
std::set<int> WallTileValues() {
  std::set<int> values;
  for (int theme = 0; theme < 16; ++theme) {
    const int sheetBase = theme < 8 ? 0 : 192;
    for (int extra = 0; extra < 2; ++extra) {
      const int row = theme % 8 + 8 * extra;
      for (int column : {4, 5, 6, 8}) {
        if (column < 6) values.insert(sheetBase + 1 + 6 * row + column);
        if (column >= 3) values.insert(sheetBase + 97 + 6 * row + column - 3);
      }
    }
  }
  return values;
}

class StageMapTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    const std::string folder = std::string(FULGORAMA_BINARY_DIR) + "/data";
    char name[64];
    MapFileName(GetParam() + 1, name, sizeof name);
    const std::string path = folder + "/" + name;
    // Never let the loader create a blank map in the build's data folder.
    std::FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr) << path << " is missing: build the data_maps target";
    std::fseek(file, 0, SEEK_END);
    ASSERT_EQ(std::ftell(file), kFullMapFileBytes) << path;
    std::fclose(file);

    ASSERT_NE(getcwd(previousFolder_, sizeof previousFolder_), nullptr);
    ASSERT_EQ(chdir(folder.c_str()), 0);
    ClearAllPools();
    run.stage = GetParam();
    run.difficulty = 1;
    LoadStageLayout(GetParam());
    BuildWalls();
    ASSERT_EQ(chdir(previousFolder_), 0);

    wallBlocked_.assign(kLattice * kLattice, 0);
    for (int slot = 0; slot <= poolCounters[PoolKind::Wall].highestUsed; ++slot) {
      if (WallActive()[slot] != 1) continue;
      const Box box{walls.centerX[slot], walls.centerY[slot], walls.halfWidth[slot], walls.halfHeight[slot]};
      ForEachOverlappedPoint(box, [&](int i, int j) { wallBlocked_[j * kLattice + i] = 1; });
    }
    for (int slot = 0; slot <= poolCounters[PoolKind::Enemy].highestUsed; ++slot) {
      if (EnemyActive()[slot] == 1 && enemies.type[slot] >= 100 && enemies.down[slot] == 0) standing_.push_back(slot);
    }
  }

  static Box DrawBox(int slot) {
    return {enemies.x[slot], enemies.y[slot], static_cast<double>(enemies.drawHalfWidth[slot]),
            static_cast<double>(enemies.drawHalfHeight[slot])};
  }

  // Lattice points a body can reach from the start with the given objects removed.
  std::vector<char> Reachable(const std::set<int>& removed) const {
    std::vector<char> blocked = wallBlocked_;
    for (int slot : standing_) {
      if (removed.count(slot) == 0) ForEachOverlappedPoint(DrawBox(slot), [&](int i, int j) { blocked[j * kLattice + i] = 1; });
    }
    std::vector<char> seen(kLattice * kLattice, 0);
    const int start = static_cast<int>(player.y / 8) * kLattice + static_cast<int>(player.x / 8);
    if (blocked[start]) return seen;
    std::vector<int> stack{start};
    seen[start] = 1;
    while (!stack.empty()) {
      const int point = stack.back();
      stack.pop_back();
      const int i = point % kLattice;
      const int j = point / kLattice;
      const int neighbours[4] = {i > 0 ? point - 1 : -1, i + 1 < kLattice ? point + 1 : -1,
                                 j > 0 ? point - kLattice : -1, j + 1 < kLattice ? point + kLattice : -1};
      for (int next : neighbours) {
        if (next >= 0 && !seen[next] && !blocked[next]) {
          seen[next] = 1;
          stack.push_back(next);
        }
      }
    }
    return seen;
  }

  // The heroine can stand flush against the object: a reachable point borders its box.
  static bool Reached(const std::vector<char>& seen, int slot) {
    bool reached = false;
    ForEachOverlappedPoint(DrawBox(slot), [&](int i, int j) {
      if ((i > 0 && seen[j * kLattice + i - 1]) || (i + 1 < kLattice && seen[j * kLattice + i + 1]) ||
          (j > 0 && seen[(j - 1) * kLattice + i]) || (j + 1 < kLattice && seen[(j + 1) * kLattice + i])) {
        reached = true;
      }
    });
    return reached;
  }

  std::vector<int> SlotsOfType(int type) const {
    std::vector<int> slots;
    for (int slot : standing_) if (enemies.type[slot] == type) slots.push_back(slot);
    return slots;
  }

  char previousFolder_[4096] = {};
  std::vector<char> wallBlocked_;
  std::vector<int> standing_;
};

TEST_P(StageMapTest, WallBlocksFitThePoolAndMatchTheWallTiles) {
  int codes = 0;
  for (int x = 0; x < kLayerCells; ++x) {
    for (int y = 0; y < kLayerCells; ++y) {
      codes += (WallLayerA[x][y] >= 1 && WallLayerA[x][y] <= 17) + (WallLayerB[x][y] >= 1 && WallLayerB[x][y] <= 17);
    }
  }
  EXPECT_LE(codes, 1000);
  EXPECT_EQ(poolCounters[PoolKind::Wall].activeCount, codes) << "blocks were dropped";

  static bool covered[kMapCells][kMapCells];
  for (auto& column : covered) std::fill(std::begin(column), std::end(column), false);
  for (int slot = 0; slot <= poolCounters[PoolKind::Wall].highestUsed; ++slot) {
    if (WallActive()[slot] != 1) continue;
    const int left = static_cast<int>(walls.centerX[slot] - walls.halfWidth[slot]) / kTileSize;
    const int top = static_cast<int>(walls.centerY[slot] - walls.halfHeight[slot]) / kTileSize;
    for (int x = left; x < left + static_cast<int>(walls.width[slot]) / kTileSize && x < kMapCells; ++x) {
      for (int y = top; y < top + static_cast<int>(walls.height[slot]) / kTileSize && y < kMapCells; ++y) covered[x][y] = true;
    }
  }
  const std::set<int> wallTiles = WallTileValues();
  int mismatches = 0;
  for (int x = 0; x < kMapCells; ++x) {
    for (int y = 0; y < kMapCells; ++y) {
      const bool wallTile = wallTiles.count(FloorLayer[x][y]) == 1;
      if (wallTile != covered[x][y] && ++mismatches <= 5) {
        ADD_FAILURE() << "cell (" << x << ", " << y << ") shows tile " << FloorLayer[x][y]
                      << (covered[x][y] ? " over a solid block" : " as a wall with no block under it");
      }
      EXPECT_GE(FloorLayer[x][y], 1);
      EXPECT_LE(FloorLayer[x][y], 384);
    }
  }
  EXPECT_EQ(mismatches, 0);
}

TEST_P(StageMapTest, EveryPlacementStandsOnOpenFloor) {
  const StageRecipe* recipe = FindStageRecipe(GetParam());
  for (const Placement& placement : recipe->placements) {
    EXPECT_EQ(placement.x % 8, 0);
    EXPECT_EQ(placement.y % 8, 0);
    for (int slot = 0; slot <= poolCounters[PoolKind::Wall].highestUsed; ++slot) {
      if (WallActive()[slot] != 1) continue;
      // The hit box of the placed type, found on the slot the layout filled with that type.
      double halfWidth = 0, halfHeight = 0;
      for (int enemy : standing_) {
        if (enemies.type[enemy] == placement.type) {
          halfWidth = enemies.hitHalfWidth[enemy];
          halfHeight = enemies.hitHalfHeight[enemy];
          break;
        }
      }
      EXPECT_FALSE(OverlapsWallBlock(slot, placement.x, placement.y, halfWidth, halfHeight))
          << "type " << placement.type << " at (" << placement.x << ", " << placement.y << ") stands on a wall";
    }
  }
}

TEST_P(StageMapTest, GeneratorsHaveRoomToSpawnTroopers) {
  for (int slot : standing_) {
    const int type = enemies.type[slot];
    if (type != EnemyType::Hive && type != EnemyType::Spawner) continue;
    const int offsetX = type == EnemyType::Hive ? 80 : 40;
    const int offsetY = type == EnemyType::Hive ? 80 : 50;
    const int x = static_cast<int>(enemies.x[slot]);
    const int y = static_cast<int>(enemies.y[slot]);
    const int candidates[4][2] = {{x, y + offsetY}, {x - offsetX, y}, {x, y - offsetY}, {x + offsetX, y}};
    int free = 0;
    for (const auto& candidate : candidates) {
      bool blocked = false;
      for (int wall = 0; wall <= poolCounters[PoolKind::Wall].highestUsed; ++wall) {
        if (WallActive()[wall] == 1 && OverlapsWallBlock(wall, candidate[0], candidate[1], 8, 8)) blocked = true;
      }
      for (int other : standing_) {
        if (std::fabs(candidate[0] - enemies.x[other]) < enemies.drawHalfWidth[other] + 8 &&
            std::fabs(candidate[1] - enemies.y[other]) < enemies.drawHalfHeight[other] + 8) {
          blocked = true;
        }
      }
      free += blocked ? 0 : 1;
    }
    EXPECT_GE(free, 2) << "generator at (" << x << ", " << y << ") has " << free << " free spawn points";
  }
}

// Gates that touch one another stand together as one door, like the stacked pairs of a long corridor.
std::set<int> DoorOf(int gate, const std::vector<int>& gates) {
  std::set<int> door{gate};
  for (bool grown = true; grown;) {
    grown = false;
    for (int other : gates) {
      if (door.count(other)) continue;
      for (int member : door) {
        if (std::fabs(enemies.x[other] - enemies.x[member]) <= enemies.drawHalfWidth[other] + enemies.drawHalfWidth[member] &&
            std::fabs(enemies.y[other] - enemies.y[member]) <= enemies.drawHalfHeight[other] + enemies.drawHalfHeight[member]) {
          door.insert(other);
          grown = true;
          break;
        }
      }
    }
  }
  return door;
}

TEST_P(StageMapTest, EachGateClosesAPassage) {
  // The free points bordering a gate must belong to two separate areas: the gate is a door, not
  // a block standing in the open or at a dead end. Every other object stands, except the other
  // gates of a stacked door, so that each gate of the stack must close the passage alone.
  const std::vector<int> gates = SlotsOfType(EnemyType::Gate);
  for (int gate : gates) {
    std::set<int> door = DoorOf(gate, gates);
    door.erase(gate);
    std::vector<char> blocked = wallBlocked_;
    for (int slot : standing_) {
      if (door.count(slot) == 0) ForEachOverlappedPoint(DrawBox(slot), [&](int i, int j) { blocked[j * kLattice + i] = 1; });
    }
    std::vector<int> area(kLattice * kLattice, -1);
    int areas = 0;
    std::set<int> bordering;
    ForEachOverlappedPoint(DrawBox(gate), [&](int i, int j) {
      for (int seed : {j * kLattice + i - 1, j * kLattice + i + 1, (j - 1) * kLattice + i, (j + 1) * kLattice + i}) {
        if (blocked[seed]) continue;
        if (area[seed] < 0) {
          std::vector<int> stack{seed};
          area[seed] = areas;
          while (!stack.empty()) {
            const int point = stack.back();
            stack.pop_back();
            const int x = point % kLattice;
            for (int next : {x > 0 ? point - 1 : -1, x + 1 < kLattice ? point + 1 : -1, point - kLattice, point + kLattice}) {
              if (next >= 0 && next < kLattice * kLattice && !blocked[next] && area[next] < 0) {
                area[next] = areas;
                stack.push_back(next);
              }
            }
          }
          ++areas;
        }
        bordering.insert(area[seed]);
      }
    });
    EXPECT_GE(bordering.size(), 2u) << "gate of group " << enemies.group[gate] << " at (" << enemies.x[gate] << ", "
                                    << enemies.y[gate] << ") does not close a passage";
  }
}

TEST_P(StageMapTest, OpeningTheReachableGatesLeadsToEveryObjectAndTheCore) {
  const std::vector<int> cores = SlotsOfType(EnemyType::Core);
  ASSERT_EQ(cores.size(), 1u);
  std::set<int> removed;
  EXPECT_FALSE(Reached(Reachable(removed), cores[0])) << "the core can be reached with every gate standing";

  // Destroy one reached lock at a time and take its gate along, until no new lock is reached.
  for (;;) {
    const std::vector<char> seen = Reachable(removed);
    int lock = -1;
    for (int slot : SlotsOfType(EnemyType::KeyTower)) {
      if (removed.count(slot) == 0 && Reached(seen, slot)) {
        lock = slot;
        break;
      }
    }
    if (lock < 0) break;
    for (int slot : standing_) {
      if (enemies.group[slot] == enemies.group[lock]) removed.insert(slot);
    }
  }
  const std::vector<char> seen = Reachable(removed);
  for (int slot : standing_) {
    if (removed.count(slot) == 1) continue;
    EXPECT_TRUE(Reached(seen, slot)) << "type " << enemies.type[slot] << " of group " << enemies.group[slot] << " at ("
                                     << enemies.x[slot] << ", " << enemies.y[slot] << ") is never reached";
  }
  for (int lock : SlotsOfType(EnemyType::KeyTower)) {
    EXPECT_EQ(removed.count(lock), 1u) << "the lock of group " << enemies.group[lock] << " is never reached";
  }
}

TEST_P(StageMapTest, WallsKeepTheHeroineInsideTheCameraRange) {
  std::set<int> everything(standing_.begin(), standing_.end());
  const std::vector<char> seen = Reachable(everything);
  int points = 0;
  for (int j = 0; j < kLattice; ++j) {
    for (int i = 0; i < kLattice; ++i) {
      if (!seen[j * kLattice + i]) continue;
      ++points;
      const int x = 8 * i + 4;
      const int y = 8 * j + 4;
      ASSERT_TRUE(x >= 352 && x <= 7327 && y >= 256 && y <= 7423) << "the heroine can walk to (" << x << ", " << y << ")";
    }
  }
  EXPECT_GT(points, 1000) << "the start point is walled in";
}

INSTANTIATE_TEST_SUITE_P(SevenStages, StageMapTest, ::testing::Range(1, 8),
                         [](const ::testing::TestParamInfo<int>& info) { return "Stage" + std::to_string(info.param); });

}  // namespace
