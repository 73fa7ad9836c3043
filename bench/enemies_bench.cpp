// A busy world step for the enemies: a full enemy pool of troopers around the camera, a full
// bullet pool, a hundred shots in flight and a stage's worth of wall blocks. Each iteration runs
// the three enemy passes of one frame from the same starting state.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/state/pools.h"
#include "app/state/run_state.h"
#include "combat/collisions.h"
#include "combat/effects.h"
#include "combat/enemy.h"
#include "combat/enemy_bullets.h"
#include "combat/enemy_create.h"
#include "combat/enemy_update.h"
#include "player/heroine_table.h"
#include "player/player.h"
#include "player/player_shots.h"
#include "player/roster.h"
#include "world/walls.h"
#include "world_snapshot.h"

namespace {

constexpr double kCameraX = 2000.0;
constexpr double kCameraY = 2000.0;

// Everything the passes change, copied once the busy scene is set up.
WorldSnapshot snapshot;

void SetUpBusyScene() {
  ClearAllPools();
  FillHeroineTable();
  std::srand(1);
  run.stage = 7;
  run.difficulty = 3;
  run.cameraX = kCameraX;
  run.cameraY = kCameraY;
  run.activeRangeX = 400;
  run.activeRangeY = 500;
  run.partyOrder[0] = 1;
  run.partyOrder[1] = 2;
  run.partyOrder[2] = 3;
  run.leaderSlot = 1;
  player = Player{};
  player.x = kCameraX;
  player.y = kCameraY;
  player.bodyHalfWidth = 4.0;
  player.bodyHalfHeight = 4.0;
  player.hitHalfWidth = 2.0;
  player.hitHalfHeight = 2.0;

  // A ring of 32 x 32 blocks around the scene, about as many as a stage map has.
  for (int index = 0; index < 90; ++index) {
    const double along = kCameraX - 1440.0 + 32.0 * index;
    AddWallBlock(along, kCameraY - 700.0, 1, 1);
    AddWallBlock(along, kCameraY + 700.0, 2, 1);
    AddWallBlock(kCameraX - 900.0, along - kCameraX + kCameraY, 1, 1);
    AddWallBlock(kCameraX + 900.0, along - kCameraX + kCameraY, 2, 1);
  }
  // 1000 troopers 20 px apart around the camera, all inside the activation box, at every point
  // of their chase and wander cycles.
  for (int index = 0; index < kEnemyCapacity; ++index) {
    const double x = kCameraX - 390.0 + 20.0 * (index % 40);
    const double y = kCameraY - 480.0 + 38.0 * (index / 40);
    PlaceEnemy(x, y, EnemyType::Trooper, EnemyRole::Member, 0);
    enemies.state[index] = 1 + index % 2;
    enemies.timer[index] = index % 120;
    enemies.facing[index] = (index * 37) % 360;
  }
  // A full bullet pool spread over the screen; a few of them reach the heroine.
  for (int index = 0; index < kEnemyBulletCapacity; ++index) {
    const double x = kCameraX - 300.0 + 13.0 * (index % 47);
    const double y = kCameraY - 200.0 + 9.5 * (index / 47);
    SpawnEnemyBullet(15, 1012, (index * 53) % 360, 1.0, x, y, 3.0, 3.0, 32.0, 32.0);
  }
  for (int index = 0; index < 100; ++index) {
    SpawnPlayerShot(kCameraX + 10.0 * (index % 20), kCameraY - 100.0 + 10.0 * (index / 20), 1001, 10, 10.0, 0, 0, 32,
                    4.0);
  }
  SaveWorld(snapshot);
}

void BM_BusyEnemyStep(benchmark::State& state) {
  SetUpBusyScene();
  for (auto _ : state) {
    state.PauseTiming();
    RestoreWorld(snapshot);
    state.ResumeTiming();
    MoveEnemyBullets();
    UpdateEnemies();
    CheckCollisions();
  }
  state.counters["enemies"] = poolCounters[PoolKind::Enemy].activeCount;
  state.counters["bullets"] = poolCounters[PoolKind::EnemyBullet].activeCount;
  ClearAllPools();
}
BENCHMARK(BM_BusyEnemyStep)->Unit(benchmark::kMillisecond);

void BM_UpdateEnemiesOnly(benchmark::State& state) {
  SetUpBusyScene();
  for (auto _ : state) {
    state.PauseTiming();
    RestoreWorld(snapshot);
    state.ResumeTiming();
    UpdateEnemies();
  }
  ClearAllPools();
}
BENCHMARK(BM_UpdateEnemiesOnly)->Unit(benchmark::kMillisecond);

void BM_CheckCollisionsOnly(benchmark::State& state) {
  SetUpBusyScene();
  for (auto _ : state) {
    state.PauseTiming();
    RestoreWorld(snapshot);
    state.ResumeTiming();
    CheckCollisions();
  }
  ClearAllPools();
}
BENCHMARK(BM_CheckCollisionsOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
