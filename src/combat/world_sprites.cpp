/*
 * Draws the world's sprites: the heroine, player shots, enemy bullets, and one layer of effects
 * per call. Every sprite except the heroine's unmirrored frames, which go through DrawSlot, ends
 * in DrawSpriteRotated. That function takes a top-left point in world pixels, moves it to screen
 * space when run.worldView is 1, and hands the image's centre to DrawImageRotated.
 */
#include "combat/world_sprites.h"

#include "app/state/pools.h"
#include "app/state/run_state.h"
#include "assets/draw_slot.h"
#include "assets/image_table.h"
#include "combat/effects.h"
#include "combat/enemy_bullets.h"
#include "platform/platform.h"
#include "player/heroine_table.h"
#include "player/party_order.h"
#include "player/player.h"
#include "player/player_shots.h"
#include "world/projectiles.h"
#include "world/rule_pi.h"

namespace {

struct HeroineFacingRow {
  int facing;
  int rowOffset;  // first frame of the sheet row: down 1, down-left 6, left 11, up-left 16, up 21
  int mirrored;
};

// Only these eight facings have a frame. With sprite base 200, facing 135 and walk counter 17, the
// frame is 200 + 6 + 17 / 8 = 208, unmirrored.
constexpr HeroineFacingRow kHeroineFacingRows[] = {
    // facing row mirrored
    {0, 11, 1},    // right: the left row flipped
    {45, 6, 1},    // down-right: the down-left row flipped
    {90, 1, 0},    // down
    {135, 6, 0},   // down-left
    {180, 11, 0},  // left
    {225, 16, 0},  // up-left
    {270, 21, 0},  // up
    {315, 16, 1},  // up-right: the up-left row flipped
};

// The heroine's 64 x 80 frame reaches from 48 px above her body point to 32 px below it.
constexpr double kHeroineFrameLeft = 32.0;
constexpr double kHeroineFrameTop = 48.0;

// Shots and bullets alike: each live one's sprite centred on it, turned by its own draw angle.
template <int Capacity>
void DrawProjectiles(int kind, const Projectiles<Capacity>& pool) {
  const int* active = PoolActive(kind);
  for (int slot = 0; slot <= poolCounters[kind].highestUsed; ++slot) {
    if (active[slot] != 1) continue;
    DrawSpriteRotated(pool.imageSlot[slot], pool.drawAngle[slot], 0, pool.x[slot] - pool.drawHalfWidth[slot],
                      pool.y[slot] - pool.drawHalfHeight[slot], 1.0);
  }
}

}  // namespace

void DrawSpriteRotated(int imageSlot, int angle, int mirror, double x, double y, double scale) {
  const double radians = angle * kSpriteTurnPi / 180.0;
  if (run.worldView == 1) {
    // With the camera at (1000, 800), a world x of 700 lands on screen x 700 − 680 = 20.
    x -= run.cameraX - 320.0;
    y -= run.cameraY - 240.0;
  }
  const int image = ImageSlot(imageSlot);
  int width = 0;
  int height = 0;
  // An image whose size can't be read is not drawn. Integer halves place the centre, so a 65 px
  // wide image centres 32 px in.
  if (GetImageSize(image, &width, &height) != 0) return;
  DrawImageRotated(static_cast<int>(x + width / 2), static_cast<int>(y + height / 2), scale, radians, image, 1,
                   mirror);
}

HeroineFrame HeroineFrameFor(int spriteBase, int facing, int walkCounter) {
  for (const HeroineFacingRow& row : kHeroineFacingRows) {
    if (row.facing == facing) return {spriteBase + row.rowOffset + walkCounter / 8, row.mirrored};
  }
  // Any other facing gives slot 0, which DrawHeroine takes as nothing to draw.
  return {0, 0};
}

void DrawHeroine() {
  if (run.knockoutDelay > 0) return;
  const int heroine = ActiveHeroine();
  if (heroine == 0) return;
  const HeroineFrame frame = HeroineFrameFor(heroineTable[heroine].spriteBase, player.facing, player.walkCounter);
  if (frame.imageSlot == 0) return;
  const double left = player.x - kHeroineFrameLeft;
  const double top = player.y - kHeroineFrameTop;
  if (frame.mirrored == 1) {
    DrawSpriteRotated(frame.imageSlot, 0, 1, left, top, 1.0);
  } else {
    DrawSlot(left, top, frame.imageSlot);
  }
}

void DrawPlayerShots() { DrawProjectiles(PoolKind::PlayerShot, playerShots); }

void DrawEnemyBullets() { DrawProjectiles(PoolKind::EnemyBullet, enemyBullets); }

void DrawEffects(int layer) {
  const int* active = EffectActive();
  for (int slot = 0; slot <= poolCounters[PoolKind::Effect].highestUsed; ++slot) {
    if (active[slot] != 1 || effects.layer[slot] != layer) continue;
    SetBlendMode(effects.blendMode[slot], effects.blendParam[slot]);
    const int image = CurrentEffectImage(slot);
    // Animated effects draw unturned. The blend mode is reset after each effect, so later draws
    // are unaffected. With halfSize 32 and scale 2, the left edge sits 16 px left of x.
    const int rotation = effects.animated[slot] == 1 ? 0 : effects.drawAngle[slot];
    const double scale = effects.scale[slot];
    DrawSpriteRotated(image, rotation, 0, effects.x[slot] - effects.halfSize[slot] / scale,
                      effects.y[slot] - effects.halfHeight[slot] / scale, scale);
    SetBlendMode(BlendMode::None, 255);
  }
}
