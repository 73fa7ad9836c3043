// The slot searches every spawner and every per-frame loop relies on, at the pool sizes of a busy
// stage.
#include <benchmark/benchmark.h>

#include "app/frame_trace.h"
#include "app/state/pools.h"

namespace {

void FillPool(int kind, int count) {
  ClearAllPools();
  for (int index = 0; index < count; ++index) MarkSlotClaimed(kind, FindFreeSlot(kind));
}

// A bullet spawn into a pool that is mostly full: the linear search and the recount of the top slot.
void BM_ClaimAndFreeBullet(benchmark::State& state) {
  FillPool(PoolKind::EnemyBullet, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const int slot = FindFreeSlot(PoolKind::EnemyBullet);
    MarkSlotClaimed(PoolKind::EnemyBullet, slot);
    FreeSlot(PoolKind::EnemyBullet, slot);
    benchmark::DoNotOptimize(slot);
  }
  ClearAllPools();
}
BENCHMARK(BM_ClaimAndFreeBullet)->Arg(0)->Arg(500)->Arg(1999);

// The clear sweep: freeing every bullet of a full pool one slot at a time, as the stage clear does.
void BM_SweepFullBulletPool(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    FillPool(PoolKind::EnemyBullet, 2000);
    state.ResumeTiming();
    for (int slot = 0; slot <= poolCounters[PoolKind::EnemyBullet].highestUsed; ++slot) {
      if (PoolActive(PoolKind::EnemyBullet)[slot] == 1) FreeSlot(PoolKind::EnemyBullet, slot);
    }
  }
  ClearAllPools();
}
BENCHMARK(BM_SweepFullBulletPool)->Unit(benchmark::kMicrosecond);

// One line of the frame trace with a full enemy pool.
void BM_FormatTraceLine(benchmark::State& state) {
  FillPool(PoolKind::Enemy, 1000);
  int frame = 0;
  for (auto _ : state) benchmark::DoNotOptimize(FormatTraceLine(++frame));
  ClearAllPools();
}
BENCHMARK(BM_FormatTraceLine);

}  // namespace

BENCHMARK_MAIN();
