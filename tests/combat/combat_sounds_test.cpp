// The sounds of hits, kills, knock-downs and bullets on the heroine, heard through a real (dummy)
// audio device. The device is paused, so an effect once started is still playing when checked,
// however slowly the test runs.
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
#include "support/temp_folder.h"
#include "support/test_sounds.h"

namespace {

namespace fs = std::filesystem;


// Runs combat code against a real sound backend, with SDL told to use its dummy driver so no
// output device is needed. SetUp writes a constant tone file into a temporary working folder,
// starts sound and loads that one file into the hit, explosion and heroine-hit entries of the
// sound table, so each effect can be checked separately. Tests then drive CheckCollisions or
// UpdateEnemies and ask whether a given entry's handle is playing. TearDown clears the table
// before shutting sound down, so no handle outlives the device that made it.
class CombatSoundTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    // Must come before InitSound, because the driver is chosen when sound starts.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    fs::create_directories(folder_.Path() / "Data02");
    WriteConstantWav("Data02/tone.wav", 2 * 44100, 4000);
    ConfigureArchives(false, "dat", "");
    InitSound(false);
    // All three ids share one file; only whether each handle is playing matters, not what it
    // sounds like.
    for (const int id : {SoundId::HeroineHit, SoundId::Hit, SoundId::Explosion}) {
      soundTable.handle[id] = LoadSound("Data02/tone.wav", 3, -1);
      // A handle of zero or less means the load failed, and every Playing check would then be
      // meaningless.
      ASSERT_GT(soundTable.handle[id], 0);
    }
    PauseAllSound(true);
  }
  void TearDown() override {
    soundTable = SoundTable{};
    ShutdownSound();
    CloseArchives();
  }

  // Only a result of exactly 1 counts as playing.
  static bool Playing(int id) { return IsSoundPlaying(soundTable.handle[id]) == 1; }
  static void StopAll() {
    for (const int id : {SoundId::HeroineHit, SoundId::Hit, SoundId::Explosion}) StopSound(soundTable.handle[id]);
  }

  TemporaryFolder folder_{"combat_sounds"};
  WorkingFolder workingFolder_{folder_.Path()};
};

TEST_F(CombatSoundTest, AHitSoundsWithoutAnExplosionAndAKillWithOne) {
  // A stage 1, NORMAL trooper has 5 hit points, so a 1-damage shot only wounds it.
  Place(EnemyType::Trooper, 1100.0, 1000.0);
  AddShot(1100.0, 1000.0, 1);
  CheckCollisions();
  EXPECT_TRUE(Playing(SoundId::Hit));
  EXPECT_FALSE(Playing(SoundId::Explosion));
  EXPECT_FALSE(Playing(SoundId::HeroineHit));

  // Silences the first hit so the checks below see only what the second collision starts.
  StopAll();
  // 1 earlier damage plus 4 brings the trooper from 5 to 0, which is a kill.
  AddShot(1100.0, 1000.0, 4);
  CheckCollisions();
  EXPECT_TRUE(Playing(SoundId::Hit));
  EXPECT_TRUE(Playing(SoundId::Explosion));
}

TEST_F(CombatSoundTest, ABulletOnTheHeroineSoundsAndOneInAWallDoesNot) {
  // The first bullet sits inside the wall, 100 px right of the heroine, so it never reaches her.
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
  // Placed 100 px below the heroine, outside her hit box.
  const int spawner = Place(EnemyType::Spawner, 1000.0, 1100.0, EnemyRole::Member, 1);
  enemies.timer[spawner] = 5;
  UpdateEnemies();
  EXPECT_FALSE(Playing(SoundId::Explosion));
  // The next update should take the spawner down; the test expects that to play the same explosion
  // as a death.
  enemies.hitPoints[spawner] = 9999;
  UpdateEnemies();
  EXPECT_TRUE(Playing(SoundId::Explosion));
}

}  // namespace
