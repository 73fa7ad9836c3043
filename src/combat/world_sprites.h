// Drawing what lives in world coordinates: the enemies, the heroine, her shots, the effects and
// the enemy bullets. Each pass draws its slots in ascending order, so a higher slot covers a
// lower one.
#pragma once

// Draws an image slot turned by `angle` degrees and scaled about its own centre; (x, y) is where
// its top-left corner would be unturned at scale 1. With worldView 1 the position is a world
// position. Slot 0 and missing pictures draw nothing.
void DrawSpriteRotated(int imageSlot, int angle, int mirror, double x, double y, double scale);

struct HeroineFrame {
  int imageSlot;  // 0: nothing is drawn
  int mirrored;   // the right-facing frames reuse the left-facing rows flipped
};

// The walking frame of a heroine's sheet for a facing and walk counter.
HeroineFrame HeroineFrameFor(int spriteBase, int facing, int walkCounter);

struct TrooperFrame {
  int imageSlot;
  int mirrored;  // facing right reuses the left-facing row flipped
};

// The walking frame of a trooper's sheet (first frame at sheetBase) for its facing (0..359) and
// animation counter: rows down, left and up, four frames of ten counts each.
TrooperFrame TrooperFrameFor(int sheetBase, int facing, int animCounter);

// Still objects centred on their position; troopers as walking sprites whose picture stands on
// a point 8 px below their centre. A knocked-down spawner has no picture.
void DrawEnemies();

// The active heroine, invisible while a knock-out is pending.
void DrawHeroine();
// Her shots and the enemy bullets, each centred on its position and turned by its draw angle.
void DrawPlayerShots();
void DrawEnemyBullets();
// The effects of one layer: 1 under the enemies, 2 above the heroine and her shots. The blend
// mode is opaque again afterwards.
void DrawEffects(int layer);
