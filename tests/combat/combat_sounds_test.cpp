// The sounds of hits, kills, knock-downs and bullets on the heroine, heard through a real (dummy)
// audio device: each effect is a long constant tone, so it is still playing when checked.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "assets/sound_table.h"
#include "combat/collisions.h"
#include "combat/enemy_update.h"
#include "combat_fixture.h"
#include "platform/platform.h"
#include "platform/platform_internal.h"

namespace {

namespace fs = std::filesystem;

// A 16-bit stereo PCM WAV of two seconds of one constant level.
void WriteLongWav(const fs::path& path) {
  constexpr int kRate = 44100;
  const std::vector<std::int16_t> samples(static_cast<std::size_t>(kRate) * 2 * 2, 4000);
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));
  std::ofstream out(path, std::ios::binary);
  auto put32 = [&](std::uint32_t value) { out.write(reinterpret_cast<const char*>(&value), 4); };
  auto put16 = [&](std::uint16_t value) { out.write(reinterpret_cast<const char*>(&value), 2); };
  out.write("RIFF", 4);
  put32(36 + dataBytes);
  out.write("WAVEfmt ", 8);
  put32(16);
  put16(1);
  put16(2);
  put32(kRate);
  put32(kRate * 4);
  put16(4);
  put16(16);
  out.write("data", 4);
  put32(dataBytes);
  out.write(reinterpret_cast<const char*>(samples.data()), dataBytes);
}

class CombatSoundTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    folder_ = fs::temp_directory_path() / ("fulgorama_combat_sounds_" + std::to_string(getpid()));
    fs::create_directories(folder_ / "Data02");
    previousFolder_ = fs::current_path();
    fs::current_path(folder_);
    WriteLongWav("Data02/tone.wav");
    ConfigureArchives(false, "dat", "");
    InitSound(false);
    for (const int id : {SoundId::HeroineHit, SoundId::Hit, SoundId::Explosion}) {
      soundTable.handle[id] = LoadSound("Data02/tone.wav", 3, -1);
      ASSERT_GT(soundTable.handle[id], 0);
    }
  }
  void TearDown() override {
    soundTable = SoundTable{};
    ShutdownSound();
    CloseArchives();
    fs::current_path(previousFolder_);
    fs::remove_all(folder_);
  }

  static bool Playing(int id) { return IsSoundPlaying(soundTable.handle[id]) == 1; }
  static void StopAll() {
    for (const int id : {SoundId::HeroineHit, SoundId::Hit, SoundId::Explosion}) StopSound(soundTable.handle[id]);
  }

  fs::path folder_;
  fs::path previousFolder_;
};

TEST_F(CombatSoundTest, AHitSoundsWithoutAnExplosionAndAKillWithOne) {
  Place(EnemyType::Trooper, 1100.0, 1000.0);
  AddShot(1100.0, 1000.0, 1);
  CheckCollisions();
  EXPECT_TRUE(Playing(SoundId::Hit));
  EXPECT_FALSE(Playing(SoundId::Explosion));
  EXPECT_FALSE(Playing(SoundId::HeroineHit));

  StopAll();
  AddShot(1100.0, 1000.0, 4);
  CheckCollisions();
  EXPECT_TRUE(Playing(SoundId::Hit));
  EXPECT_TRUE(Playing(SoundId::Explosion));
}

TEST_F(CombatSoundTest, ABulletOnTheHeroineSoundsAndOneInAWallDoesNot) {
  AddWall(1100.0, 1000.0, 16.0, 16.0);
  AddBullet(1100.0, 1000.0);
  CheckCollisions();
  EXPECT_FALSE(Playing(SoundId::HeroineHit));
  AddBullet(1000.0, 1000.0);
  CheckCollisions();
  EXPECT_TRUE(Playing(SoundId::HeroineHit));
  EXPECT_FALSE(Playing(SoundId::Hit));
}

TEST_F(CombatSoundTest, AKnockDownSoundsLikeADeath) {
  const int spawner = Place(EnemyType::Spawner, 1000.0, 1100.0, EnemyRole::Member, 1);
  enemies.timer[spawner] = 5;
  UpdateEnemies();
  EXPECT_FALSE(Playing(SoundId::Explosion));
  enemies.hitPoints[spawner] = 9999;
  UpdateEnemies();
  EXPECT_TRUE(Playing(SoundId::Explosion));
}

}  // namespace
