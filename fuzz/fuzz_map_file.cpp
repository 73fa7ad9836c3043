// A map file as the stage start and a continue use it: LoadStageLayout reads it, BuildWalls turns
// its wall layers into blocks and the continue places its object layer.
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "app/reset_run.h"
#include "app/state/pools.h"
#include "app/state/run_state.h"
#include "combat/stage_layout.h"
#include "fuzz_folder.h"
#include "world/map_file.h"
#include "world/walls.h"

namespace {

// Every block lies where its cell is, with a size from the table.
void CheckWalls() {
  const int* active = WallActive();
  for (int slot = 0; slot < kWallCapacity; ++slot) {
    if (active[slot] == 0) continue;
    if (walls.width[slot] < 32 || walls.width[slot] > 128 || walls.height[slot] < 32 || walls.height[slot] > 128 ||
        walls.centerX[slot] < 0 || walls.centerX[slot] > 32.0 * kLayerCells + 128 || walls.centerY[slot] < 0 ||
        walls.centerY[slot] > 32.0 * kLayerCells + 128) {
      std::abort();
    }
  }
  if (poolCounters[PoolKind::Wall].activeCount > kWallCapacity) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  EnterFuzzFolder();
  mkdir("Map", 0755);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Stage 1 reads map 2.
  WriteFuzzFile("Map/MapData_002.dat", data, size);
  run.stage = 1;
  run.difficulty = 3;
  ResetRun(ResetMode::Continue);
  LoadStageLayout(1);
  BuildWalls();
  CheckWalls();
  PlaceMapObjects();
  for (int x = 0; x < kLayerCells; ++x) {
    // The loaded floor never holds 0, and the extra row and column stay empty.
    for (int y = 0; y < kMapCells; ++y) {
      if (x < kMapCells && FloorLayer[x][y] == 0) std::abort();
    }
    if (FloorLayer[x][kMapCells] != 0 || FloorLayer[kMapCells][x] != 0) std::abort();
  }
  return 0;
}
