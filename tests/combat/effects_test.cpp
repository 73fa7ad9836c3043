// Effect lifetimes, presets and the full pool.
#include <gtest/gtest.h>

#include <vector>

#include "app/state/pools.h"
#include "combat/effects.h"
#include "player/player.h"

namespace {

// Each case calls SetUp again, so every effect under test starts in slot 0.
class EffectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearAllPools();
    player = Player{};
  }

  // The images slot 0 shows frame by frame, each drawn before that frame's update, until it is gone.
  static std::vector<int> ImagesShownUntilRemoved() {
    std::vector<int> shown;
    // The cap of 100 frames makes an effect that never expires fail the comparison instead of
    // hanging the test.
    while (EffectActive()[0] == 1 && shown.size() < 100) {
      shown.push_back(CurrentEffectImage(0));
      UpdateEffects();
    }
    return shown;
  }
};

TEST_F(EffectsTest, AnimatedEffectsShowTheirLastImageOneFrameShorter) {
  struct Case {
    int preset;
    std::vector<int> images;
  };
  // Every image but the last is shown for 3 frames and the last for 2. BigBlast's 7 images make 6
  // × 3 + 2 = 20 frames, HitSpark's 4 make 11 and TrooperBlast's 6 make 17.
  const Case cases[] = {
      {EffectPreset::BigBlast,
       {1101, 1101, 1101, 1102, 1102, 1102, 1103, 1103, 1103, 1104, 1104, 1104, 1105, 1105, 1105, 1106, 1106, 1106,
        1107, 1107}},
      {EffectPreset::HitSpark, {1131, 1131, 1131, 1132, 1132, 1132, 1133, 1133, 1133, 1134, 1134}},
      {EffectPreset::TrooperBlast,
       {1141, 1141, 1141, 1142, 1142, 1142, 1143, 1143, 1143, 1144, 1144, 1144, 1145, 1145, 1145, 1146, 1146}},
  };
  for (const Case& test : cases) {
    SetUp();
    SpawnEffectPreset(test.preset, 100.0, 100.0);
    EXPECT_EQ(ImagesShownUntilRemoved(), test.images) << "preset " << test.preset;
    // After removal the pool must be empty again, not just slot 0 inactive.
    EXPECT_EQ(poolCounters[PoolKind::Effect].activeCount, 0);
  }
}

TEST_F(EffectsTest, StillEffectsLiveTwoUpdates) {
  for (const int preset : {EffectPreset::SpawnerGlow, EffectPreset::MuzzleFlash}) {
    SetUp();
    SpawnEffectPreset(preset, 100.0, 100.0);
    // After one update a still effect is still shown; the second update removes it.
    UpdateEffects();
    EXPECT_EQ(EffectActive()[0], 1) << preset;
    UpdateEffects();
    EXPECT_EQ(EffectActive()[0], 0) << preset;
  }
}

TEST_F(EffectsTest, PresetsWithoutAPictureSpawnNothing) {
  // Includes -1 to check that an out-of-range preset is refused like one without a picture.
  for (const int preset : {3, 4, 5, 6, 7, 8, 9, 12, -1}) {
    SpawnEffectPreset(preset, 100.0, 100.0);
    EXPECT_EQ(poolCounters[PoolKind::Effect].activeCount, 0) << preset;
    // highestUsed stays 0 here because no slot was ever claimed.
    EXPECT_EQ(poolCounters[PoolKind::Effect].highestUsed, 0) << preset;
    EXPECT_EQ(EffectActive()[0], 0) << preset;
  }
}

TEST_F(EffectsTest, PresetValues) {
  player.facing = 135;
  // These three spawns land in slots 0, 1 and 2 in that order, which the checks below index by.
  SpawnEffectPreset(EffectPreset::MuzzleFlash, 10.9, -3.7);
  SpawnEffectPreset(EffectPreset::SpawnerGlow, 64.5, 64.5);
  SpawnEffectPreset(EffectPreset::BigBlast, 0.0, 0.0);
  // The flash turns with the heroine; positions are whole pixels, toward zero.
  EXPECT_EQ(effects.drawAngle[0], 135);
  EXPECT_EQ(effects.x[0], 10.0);
  EXPECT_EQ(effects.y[0], -3.0);
  EXPECT_EQ(effects.layer[0], 2);
  EXPECT_EQ(effects.blendMode[0], BlendMode::Additive);
  EXPECT_EQ(effects.blendParam[0], 256);
  EXPECT_EQ(effects.halfSize[0], 16);
  EXPECT_EQ(effects.drawAngle[1], 0);
  EXPECT_EQ(effects.layer[1], 1);
  // The glow in slot 1 takes no angle from the heroine and draws at half strength, 128 of 256.
  EXPECT_EQ(effects.blendParam[1], 128);
  EXPECT_EQ(effects.halfHeight[2], 48);
  EXPECT_EQ(effects.blendParam[2], 192);
  // Three spawns into an empty pool put the highest used slot at 2.
  EXPECT_EQ(poolCounters[PoolKind::Effect].highestUsed, 2);
}

TEST_F(EffectsTest, FullPoolDropsNewEffectsSilently) {
  for (int effect = 0; effect < kEffectCapacity; ++effect) SpawnEffectPreset(EffectPreset::BigBlast, 0.0, 0.0);
  ASSERT_EQ(poolCounters[PoolKind::Effect].activeCount, kEffectCapacity);
  SpawnEffectPreset(EffectPreset::HitSpark, 5.0, 5.0);
  EXPECT_EQ(poolCounters[PoolKind::Effect].activeCount, kEffectCapacity);
  // Every slot still holds BigBlast's first image, 1101, so the dropped HitSpark overwrote
  // nothing.
  for (int slot = 0; slot < kEffectCapacity; ++slot) ASSERT_EQ(effects.imageSlot[slot], 1101);
}

TEST_F(EffectsTest, ExpiringHighSlotsShortenTheLoopWhileItRuns) {
  // BigBlast takes slot 0 and the two-update MuzzleFlash takes slot 1.
  SpawnEffectPreset(EffectPreset::BigBlast, 0.0, 0.0);
  SpawnEffectPreset(EffectPreset::MuzzleFlash, 0.0, 0.0);
  UpdateEffects();
  UpdateEffects();
  EXPECT_EQ(EffectActive()[1], 0);
  // With slot 1 expired, the highest used slot falls back to 0.
  EXPECT_EQ(poolCounters[PoolKind::Effect].highestUsed, 0);
  // An age of 2 shows that slot 0 was still updated in the same pass in which slot 1 expired.
  EXPECT_EQ(effects.age[0], 2);
  // A freed slot is reused lowest first.
  SpawnEffectPreset(EffectPreset::HitSpark, 0.0, 0.0);
  // Slot 0 is still busy, so the lowest free slot is 1.
  EXPECT_EQ(effects.imageSlot[1], 1131);
}

}  // namespace
