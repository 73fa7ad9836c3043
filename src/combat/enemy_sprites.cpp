// Drawing the enemies: still objects and walking troopers.
#include <iterator>

#include "app/state/pools.h"
#include "combat/enemy.h"
#include "combat/world_sprites.h"

namespace {

struct TrooperFacingRow {
  int rowOffset;  // first frame of the sheet row: down 0, left 5, up 10
  int mirrored;
};

// By direction sector (facing + 45) / 90: right, down, left, up, and right again.
constexpr TrooperFacingRow kTrooperFacingRows[] = {
    // row mirrored
    {5, 1},   // right: the left row flipped
    {0, 0},   // down
    {5, 0},   // left
    {10, 0},  // up
    {5, 1},   // right, from 315 degrees on
};

constexpr int kTrooperFramesPerImage = 10;
constexpr int kTrooperWalkFrames = 4;
// The 32 x 48 trooper picture reaches from 40 px above its centre to 8 px below it.
constexpr double kTrooperPictureRaise = 16.0;

}  // namespace

TrooperFrame TrooperFrameFor(int sheetBase, int facing, int animCounter) {
  const int sector = (facing + 45) / 90;
  if (facing < 0 || sector >= static_cast<int>(std::size(kTrooperFacingRows))) return {0, 0};
  const int frame = animCounter % (kTrooperFramesPerImage * kTrooperWalkFrames) / kTrooperFramesPerImage;
  const TrooperFacingRow& row = kTrooperFacingRows[sector];
  return {sheetBase + row.rowOffset + frame, row.mirrored};
}

void DrawEnemies() {
  const int* active = EnemyActive();
  for (int slot = 0; slot <= poolCounters[PoolKind::Enemy].highestUsed; ++slot) {
    if (active[slot] != 1) continue;
    const double left = enemies.x[slot] - enemies.drawHalfWidth[slot];
    const double top = enemies.y[slot] - enemies.drawHalfHeight[slot];
    if (enemies.drawMode[slot] == 1) {
      const TrooperFrame frame = TrooperFrameFor(enemies.imageSlot[slot], enemies.facing[slot],
                                                 enemies.animCounter[slot]);
      if (frame.imageSlot == 0) continue;
      DrawSpriteRotated(frame.imageSlot, 0, frame.mirrored, left, top - kTrooperPictureRaise, 1.0);
    } else {
      DrawSpriteRotated(enemies.imageSlot[slot], 0, 0, left, top, 1.0);
    }
  }
}
