// One stage frame drawn at full capacity (see capacity_scene.h, plus a full effect pool) into the
// 640 x 480 target by the headless platform, which renders with SDL's software renderer: the
// floor, effects, enemies, heroine, shots, bullets, HUD and the stretch to the back buffer.
#include <benchmark/benchmark.h>

#include <string>

#include "app/stage_scene.h"
#include "app/state/pools.h"
#include "assets/image_table.h"
#include "capacity_scene.h"
#include "combat/effects.h"
#include "platform/platform.h"
#include "platform/platform_internal.h"
#include "platform/run_options.h"
#include "ui/frame.h"
#include "world_snapshot.h"

namespace {

WorldSnapshot snapshot;

bool SetUpDrawing(std::string& error) {
  if (chdir(FULGORAMA_DATA_DIR) != 0) {
    error = "no data folder " FULGORAMA_DATA_DIR;
    return false;
  }
  PlatformRunOptions options;
  options.headless = true;
  ConfigurePlatformRun(options);
  if (InitPlatform() != 0) {
    error = "the platform did not start";
    return false;
  }
  SetImageSampling(ImageSampling::Nearest);
  offscreenTarget = CreateRenderTarget(640, 480, 0);
  SetColorKey(0, 255, 0);
  LoadImages();
  SetFontStyle(2);
  if (!SetUpCapacityScene(snapshot, error)) return false;
  // A full effect pool over the screen: blasts, sparks and glows.
  const int presets[] = {EffectPreset::TrooperBlast, EffectPreset::HitSpark, EffectPreset::SpawnerGlow,
                         EffectPreset::BigBlast};
  for (int index = 0; poolCounters[PoolKind::Effect].activeCount < kEffectCapacity && index < 4 * kEffectCapacity;
       ++index) {
    SpawnEffectPreset(presets[index % 4], snapshot.player.x - 300.0 + 29.0 * (index % 21),
                      snapshot.player.y - 220.0 + 19.0 * (index / 21 % 24));
  }
  SaveWorld(snapshot);
  return true;
}

void BM_DrawFrameAtCapacity(benchmark::State& state) {
  std::string error;
  if (!SetUpDrawing(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) DrawStageFrame();
  state.counters["enemies"] = poolCounters[PoolKind::Enemy].activeCount;
  state.counters["bullets"] = poolCounters[PoolKind::EnemyBullet].activeCount;
  state.counters["shots"] = poolCounters[PoolKind::PlayerShot].activeCount;
  state.counters["effects"] = poolCounters[PoolKind::Effect].activeCount;
  ShutdownPlatform();
}
BENCHMARK(BM_DrawFrameAtCapacity)->Unit(benchmark::kMillisecond)->Repetitions(10);

}  // namespace

BENCHMARK_MAIN();
