// One world step at full capacity (see capacity_scene.h). Each iteration steps the same world:
// the stage frame's update of the heroine, the shots, the bullets, the enemies, the effects, the
// collisions and the clocks.
#include <benchmark/benchmark.h>

#include <string>

#include "app/stage_scene.h"
#include "app/state/pools.h"
#include "capacity_scene.h"
#include "world_snapshot.h"

namespace {

WorldSnapshot snapshot;

void BM_WorldStepAtCapacity(benchmark::State& state) {
  std::string error;
  if (!SetUpCapacityScene(snapshot, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    RestoreWorld(snapshot);
    state.ResumeTiming();
    AdvanceStageFrame();
  }
  state.counters["walls"] = poolCounters[PoolKind::Wall].activeCount;
  state.counters["enemies"] = poolCounters[PoolKind::Enemy].activeCount;
  state.counters["bullets"] = poolCounters[PoolKind::EnemyBullet].activeCount;
  state.counters["shots"] = poolCounters[PoolKind::PlayerShot].activeCount;
  ClearAllPools();
}
BENCHMARK(BM_WorldStepAtCapacity)->Unit(benchmark::kMillisecond)->Repetitions(10);

}  // namespace

BENCHMARK_MAIN();
