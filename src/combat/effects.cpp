/*
 * Spawns, ages and picks the image of pooled effects: SpawnEffect fills a free slot and claims it,
 * and SpawnEffectPreset looks a preset up in the table and spawns it. UpdateEffects ages the live
 * slots once per step and frees expired ones, and CurrentEffectImage turns an animated effect's
 * tick count into an image slot.
 */
#include "combat/effects.h"

#include "assets/image_table.h"
#include "platform/platform.h"
#include "player/player.h"

Effect effects;

void SpawnEffect(int imageSlot, int layer, int x, int y, int height, int animated, int frameCount, int ticksPerFrame,
                 int blendMode, int blendParam, int size, int drawAngle) {
  const int slot = FindFreeSlot(PoolKind::Effect);
  if (slot == -1) return;
  effects.imageSlot[slot] = imageSlot;
  effects.layer[slot] = layer;
  effects.x[slot] = x;
  effects.y[slot] = y;
  effects.size[slot] = size;
  effects.halfSize[slot] = size / 2;
  effects.halfHeight[slot] = static_cast<int>(height * 0.5);
  effects.animated[slot] = animated;
  effects.frameCount[slot] = frameCount;
  effects.ticksPerFrame[slot] = ticksPerFrame;
  effects.age[slot] = 0;
  effects.frameTicks[slot] = 0;
  effects.drawAngle[slot] = drawAngle;
  effects.blendMode[slot] = blendMode;
  effects.blendParam[slot] = blendParam;
  int imageWidth = 0;
  int imageHeight = 0;
  // A missing picture draws nothing anyway; keep the scale finite.
  const bool sized = GetImageSize(ImageSlot(imageSlot), &imageWidth, &imageHeight) == 0 && imageWidth > 0;
  // The scale makes the picture size pixels wide: a 64-pixel effect of a 128-pixel-wide image
  // draws at 0.5.
  effects.scale[slot] = sized ? static_cast<double>(size) / imageWidth : 1.0;
  MarkSlotClaimed(PoolKind::Effect, slot);
}

void SpawnEffectPreset(int preset, double x, double y) {
  for (const EffectPresetRow& row : kEffectPresets) {
    if (row.preset != preset) continue;
    const int drawAngle = preset == EffectPreset::MuzzleFlash ? player.facing : 0;
    SpawnEffect(row.imageSlot, row.layer, static_cast<int>(x), static_cast<int>(y), row.size, row.animated,
                row.frameCount, row.ticksPerFrame, row.blendMode, row.blendParam, row.size, drawAngle);
    return;
  }
}

int CurrentEffectImage(int slot) {
  if (effects.animated[slot] != 1) return effects.imageSlot[slot];
  // With three ticks per image, frameTicks 0 to 2 show the first image, 3 to 5 the next, and so
  // on.
  return effects.imageSlot[slot] + effects.frameTicks[slot] / effects.ticksPerFrame[slot];
}

void UpdateEffects() {
  const int* active = EffectActive();
  for (int slot = 0; slot <= poolCounters[PoolKind::Effect].highestUsed; ++slot) {
    if (active[slot] != 1) continue;
    effects.age[slot] += 1;
    // A still effect lives ticksPerFrame steps, so the muzzle flash, with 2, is freed on its
    // second update.
    int lifetime = effects.ticksPerFrame[slot];
    if (effects.animated[slot] == 1) {
      effects.frameTicks[slot] += 1;
      // The last image is shown one step shorter than the others.
      lifetime = effects.frameCount[slot] * effects.ticksPerFrame[slot] - 1;
    }
    // The hit spark, with four images of three ticks each, gets a lifetime of 4 * 3 - 1 = 11 and
    // is freed on the update that brings its age to 11.
    if (effects.age[slot] >= lifetime) FreeSlot(PoolKind::Effect, slot);
  }
}
