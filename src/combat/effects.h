// Short-lived pictures: explosions, hit sparks, the spawner glow and the muzzle flash. They never
// move or touch anything; they age once per world step and vanish after their lifetime.
#pragma once

#include "app/state/pools.h"

namespace EffectPreset {
constexpr int BigBlast = 0;
constexpr int HitSpark = 1;
constexpr int TrooperBlast = 2;
constexpr int SpawnerGlow = 10;
constexpr int MuzzleFlash = 11;
}  // namespace EffectPreset

namespace BlendMode {
constexpr int None = 0;
constexpr int Alpha = 1;
constexpr int Additive = 2;
}  // namespace BlendMode

constexpr int kEffectCapacity = kPoolCapacity[PoolKind::Effect];

struct Effect {
  int imageSlot[kEffectCapacity];  // the first image of an animated effect
  int layer[kEffectCapacity];      // 1 under the enemies, 2 above the heroine and her shots
  double x[kEffectCapacity];       // centre, whole pixels
  double y[kEffectCapacity];
  int size[kEffectCapacity];  // drawn width
  int halfSize[kEffectCapacity];
  int halfHeight[kEffectCapacity];
  double scale[kEffectCapacity];  // size over the image's own width
  int animated[kEffectCapacity];
  int frameCount[kEffectCapacity];
  int ticksPerFrame[kEffectCapacity];  // for a still effect, its whole lifetime
  int age[kEffectCapacity];
  int frameTicks[kEffectCapacity];  // selects the image of an animated effect
  int drawAngle[kEffectCapacity];   // rotation of a still effect, degrees
  int blendMode[kEffectCapacity];
  int blendParam[kEffectCapacity];
};

extern Effect effects;

// The pool's active flags (kEffectCapacity ints).
inline int* EffectActive() { return PoolActive(PoolKind::Effect); }

struct EffectPresetRow {
  int preset;
  int imageSlot;
  int size;
  int animated;
  int frameCount;
  int ticksPerFrame;
  int layer;
  int blendMode;
  int blendParam;
};

// The drawn height equals the size in every preset. Presets 3 to 9 show nothing.
constexpr EffectPresetRow kEffectPresets[] = {
    // preset                     image size animated frames ticks layer blend               param
    {EffectPreset::BigBlast,      1101, 96,  1,       7,     3,    2,    BlendMode::Additive, 192},
    {EffectPreset::HitSpark,      1131, 64,  1,       4,     3,    2,    BlendMode::None,     255},
    {EffectPreset::TrooperBlast,  1141, 128, 1,       6,     3,    2,    BlendMode::None,     255},
    {EffectPreset::SpawnerGlow,   3003, 64,  0,       1,     2,    1,    BlendMode::Additive, 128},
    {EffectPreset::MuzzleFlash,   1004, 32,  0,       1,     2,    2,    BlendMode::Additive, 256},
};

// Fills the lowest free slot; a full pool drops the effect. Positions and sizes in whole pixels.
void SpawnEffect(int imageSlot, int layer, int x, int y, int height, int animated, int frameCount, int ticksPerFrame,
                 int blendMode, int blendParam, int size, int drawAngle);

// One effect of a preset centred on (x, y), truncated to whole pixels. The muzzle flash turns to
// the heroine's facing; a preset without a picture spawns nothing.
void SpawnEffectPreset(int preset, double x, double y);

// The image a live effect shows now: an animated one steps through its images, a still one keeps
// its only image.
int CurrentEffectImage(int slot);

// Ages every effect by one step and removes those whose lifetime is over.
void UpdateEffects();
