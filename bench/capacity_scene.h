// The busiest world the pools can hold, for benchmarks: the walls of the stage with the most
// blocks, 1000 troopers in view, 2000 enemy bullets and 200 player shots. The stage map is read
// from the build's data folder, which becomes the working folder.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/state/pools.h"
#include "app/state/run_state.h"
#include "combat/enemy.h"
#include "combat/enemy_bullets.h"
#include "combat/enemy_create.h"
#include "combat/stage_layout.h"
#include "player/heroine_table.h"
#include "player/player.h"
#include "player/player_shots.h"
#include "player/roster.h"
#include "world/map_file.h"
#include "world/walls.h"
#include "world_snapshot.h"


// Stage 3 has the most wall blocks (571); the camera stands at its start.
constexpr int kBusiestStage = 3;
constexpr int kHardest = 3;


inline bool OnOpenFloor(double x, double y) {
  for (int wall = 0; wall <= poolCounters[PoolKind::Wall].highestUsed; ++wall) {
    if (WallActive()[wall] == 1 && OverlapsWallBlock(wall, x, y, 8.0, 8.0)) return false;
  }
  return true;
}

// Fills the pools as full as they go around the start of the stage with the most wall blocks,
// and saves the result into snapshot. On failure, error says why.
inline bool SetUpCapacityScene(WorldSnapshot& snapshot, std::string& error) {
  if (chdir(FULGORAMA_DATA_DIR) != 0) {
    error = "no data folder " FULGORAMA_DATA_DIR;
    return false;
  }
  const StageRecipe* recipe = FindStageRecipe(kBusiestStage);
  char mapName[64];
  MapFileName(recipe->mapNumber, mapName, sizeof mapName);
  if (std::FILE* file = std::fopen(mapName, "rb")) {
    std::fclose(file);
  } else {
    error = std::string("no map file ") + mapName + " in " FULGORAMA_DATA_DIR + " (build the data_maps target)";
    return false;
  }
  ClearAllPools();
  FillHeroineTable();
  std::srand(1);
  run = RunState{};
  run.scene = SceneId::Stage;
  run.stage = kBusiestStage;
  run.difficulty = kHardest;
  run.partyOrder[0] = 1;
  run.partyOrder[1] = 2;
  run.partyOrder[2] = 3;
  run.leaderSlot = 1;
  run.activeRangeX = 400;
  run.activeRangeY = 500;
  LoadMap(recipe->mapNumber);
  BuildWalls();
  player = Player{};
  player.x = recipe->startX;
  player.y = recipe->startY;
  player.bodyHalfWidth = 4.0;
  player.bodyHalfHeight = 4.0;
  player.hitHalfWidth = 2.0;
  player.hitHalfHeight = 2.0;
  run.cameraX = player.x;
  run.cameraY = player.y;

  // 1000 troopers 18 px apart on the open floor in view, at every point of their chase and
  // wander cycles.
  for (double y = player.y - 486.0; y <= player.y + 486.0 && poolCounters[PoolKind::Enemy].activeCount < kEnemyCapacity; y += 18.0) {
    for (double x = player.x - 390.0; x <= player.x + 390.0; x += 18.0) {
      if (poolCounters[PoolKind::Enemy].activeCount == kEnemyCapacity) break;
      if (!OnOpenFloor(x, y) || (std::abs(x - player.x) < 40.0 && std::abs(y - player.y) < 40.0)) continue;
      const int slot = FindFreeSlot(PoolKind::Enemy);
      PlaceEnemy(x, y, EnemyType::Trooper, EnemyRole::Member, 0);
      enemies.state[slot] = 1 + slot % 2;
      enemies.timer[slot] = slot % 120;
      enemies.facing[slot] = (slot * 37) % 360;
    }
  }
  if (poolCounters[PoolKind::Enemy].activeCount != kEnemyCapacity) {
    error = "the floor in view holds only " + std::to_string(poolCounters[PoolKind::Enemy].activeCount) + " troopers";
    return false;
  }
  // A full bullet pool spread over the screen; a few of them reach the heroine.
  for (int index = 0; index < kEnemyBulletCapacity; ++index) {
    const double x = player.x - 300.0 + 13.0 * (index % 47);
    const double y = player.y - 200.0 + 9.5 * (index / 47);
    SpawnEnemyBullet(15, 1012, (index * 53) % 360, 1.0, x, y, 3.0, 3.0, 32.0, 32.0);
  }
  // A full shot pool flying out in every direction.
  for (int index = 0; index < kPlayerShotCapacity; ++index) {
    SpawnPlayerShot(player.x + 12.0 * (index % 20) - 120.0, player.y + 12.0 * (index / 20) - 60.0, 1001, 10, 10.0,
                    (index * 29) % 360, 0, 32, 4.0);
  }
  SaveWorld(snapshot);
  return true;
}
