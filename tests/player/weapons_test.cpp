// Every weapon type's volley: cooldown, muzzle flashes, shot count, directions and start points,
// with the random draws in their order.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "app/state/pools.h"
#include "app/state/run_state.h"
#include "combat/effects.h"
#include "player/player.h"
#include "player/player_shots.h"
#include "player/weapons.h"

namespace {

// This truncated value is the one the expected positions are built with. The shot positions are
// compared with EXPECT_DOUBLE_EQ, so a different pi would move them past the tolerance.
constexpr double kPi = 3.141592;
double Radians(int degrees) { return degrees * kPi / 180.0; }

// How a shot of a weapon is made, written out from the weapon table.
enum class StartKind { Exact, Jitter6, Jitter16 };
// One shot of a volley. Its direction is the facing plus directionOffset, and when directionSpread
// k is nonzero it also gets one draw spread over [-k, k]. For a jittered start, startAngleOffset
// turns the base angle from which the start point is drawn.
struct ExpectedShot {
  int directionOffset;
  int directionSpread;  // 0 or k: + k - rand % (2k + 1)
  int startAngleOffset;
  StartKind start;
};
// One row of the weapon table. It holds the cooldown left after firing and one muzzle flash per
// offset. It also holds the shots in the order they take pool slots, and the image, speed and
// damage every shot shares.
struct WeaponCase {
  int type;
  int cooldown;
  std::vector<int> muzzleOffsets;
  std::vector<ExpectedShot> shots;
  int imageSlot;
  double speed;
  int damage;
};

constexpr auto J6 = StartKind::Jitter6;
constexpr auto J16 = StartKind::Jitter16;
constexpr auto Exact = StartKind::Exact;

// Type 3 shows two flashes at ±20° with two shots jittered around those angles. Type 13 is a
// five-shot fan from one exact point, ordered 0, -30, -60, 30, 60. Type 12 gives each of its two
// shots its own ±20 draw.
const std::vector<WeaponCase>& WeaponCases() {
  static const std::vector<WeaponCase> cases = {
      {1, 6, {0}, {{0, 0, 0, J6}}, 1001, 10.0, 10},
      {2, 6, {0}, {{0, 20, 0, J6}}, 1001, 10.0, 10},
      {3, 6, {20, -20}, {{0, 0, 20, J6}, {0, 0, -20, J6}}, 1001, 10.0, 10},
      {4, 6, {0}, {{0, 0, 0, J6}, {180, 0, 180, J6}}, 1001, 10.0, 10},
      {11, 3, {0}, {{0, 0, 0, J16}, {0, 0, 0, J16}}, 1001, 10.0, 10},
      {12, 4, {0}, {{0, 20, 0, Exact}, {0, 20, 0, Exact}}, 1001, 10.0, 10},
      {13, 6, {0}, {{0, 0, 0, Exact}, {-30, 0, 0, Exact}, {-60, 0, 0, Exact}, {30, 0, 0, Exact}, {60, 0, 0, Exact}},
       1003, 10.0, 10},
      {14, 4, {0}, {{0, 45, 0, Exact}, {0, 45, 0, Exact}}, 1001, 10.0, 10},
      {15, 6, {0}, {{0, 0, 0, J6}}, 1005, 15.0, 50},
      {16, 6, {0}, {{0, 0, 0, Exact}, {-60, 0, 0, Exact}, {-120, 0, 0, Exact}, {60, 0, 0, Exact}, {120, 0, 0, Exact}},
       1001, 10.0, 10},
      {17, 3, {20, -20}, {{0, 0, 20, J6}, {0, 0, -20, J6}, {0, 0, 20, J6}, {0, 0, -20, J6}}, 1001, 10.0, 10},
      {18, 3, {0}, {{0, 0, 0, J16}, {120, 0, 0, J16}, {-120, 0, 0, J16}}, 1001, 10.0, 10},
  };
  return cases;
}

class WeaponsTest : public ::testing::Test {
 protected:
  // The pools are cleared and the cooldown is set to 0, so the flashes and shots of a volley land
  // in slots from 0 upwards.
  void SetUp() override {
    ClearAllPools();
    player = Player{};
    // Fractions are dropped before anything is placed.
    player.x = 1000.7;
    player.y = 500.9;
    run.fireCooldown = 0;
  }

  // The rand values the next calls will return, without disturbing the sequence.
  static std::vector<int> UpcomingDraws(unsigned int seed, int count) {
    // Reseeding after the draws restarts the same sequence, so FireWeapon gets exactly the values
    // listed.
    std::srand(seed);
    std::vector<int> draws;
    for (int index = 0; index < count; ++index) draws.push_back(std::rand());
    std::srand(seed);
    return draws;
  }
};

// Three facings times every type. The slot indices used below are only valid because SetUp empties
// the pools before each volley.
TEST_F(WeaponsTest, EveryTypeFiresItsPatternWithTheDrawsInOrder) {
  for (const int facing : {0, 90, 225}) {
    for (const WeaponCase& weapon : WeaponCases()) {
      SetUp();
      player.facing = facing;
      // The seed is different for each type and facing, for example 7 + 3 * 31 + 90 = 190 for type
      // 3 facing 90.
      const unsigned int seed = 7 + weapon.type * 31 + facing;
      const std::vector<int> draws = UpcomingDraws(seed, 32);
      FireWeapon(weapon.type);
      SCOPED_TRACE(testing::Message() << "type " << weapon.type << " facing " << facing);

      EXPECT_EQ(run.fireCooldown, weapon.cooldown);
      // This is an ASSERT because the loop below reads one effect slot per flash.
      ASSERT_EQ(poolCounters[PoolKind::Effect].activeCount, static_cast<int>(weapon.muzzleOffsets.size()));
      for (size_t muzzle = 0; muzzle < weapon.muzzleOffsets.size(); ++muzzle) {
        const double angle = Radians(facing + weapon.muzzleOffsets[muzzle]);
        EXPECT_EQ(effects.imageSlot[muzzle], 1004);
        EXPECT_EQ(effects.drawAngle[muzzle], facing);
        // Flashes sit 24 px out and are truncated to whole pixels. Facing 0 with offset 20 gives
        // 1000 + 22.55, which becomes 1022.
        EXPECT_EQ(effects.x[muzzle], static_cast<int>(1000.0 + 24.0 * std::cos(angle)));
        EXPECT_EQ(effects.y[muzzle], static_cast<int>(500.0 + 24.0 * std::sin(angle)));
      }

      ASSERT_EQ(poolCounters[PoolKind::PlayerShot].activeCount, static_cast<int>(weapon.shots.size()));
      size_t next = 0;
      for (size_t shot = 0; shot < weapon.shots.size(); ++shot) {
        const ExpectedShot& expected = weapon.shots[shot];
        // The spread draw is taken first for each shot. With k = 20 and a draw where draw % 41 is
        // 5, the direction is facing + 15.
        int direction = facing + expected.directionOffset;
        if (expected.directionSpread > 0) {
          direction += expected.directionSpread - draws[next++] % (2 * expected.directionSpread + 1);
        }
        // An exact start uses only the facing, not the shot's direction offset, so every shot of a
        // fan starts from the same point.
        double startX = 1000.0 + 24.0 * std::cos(Radians(facing));
        double startY = 500.0 + 24.0 * std::sin(Radians(facing));
        // A jittered start takes four draws in this order: y angle, y distance, x angle, x
        // distance. With spread 6, draw % 13 - 6 lies in [-6, 6] and the distance is 24 to 26. So
        // x and y come from two separate angles and distances.
        if (expected.start != Exact) {
          const int spread = expected.start == J6 ? 6 : 16;
          const int base = facing + expected.startAngleOffset;
          const int yAngle = base + draws[next++] % (2 * spread + 1) - spread;
          const int yDistance = 24 + draws[next++] % 3;
          const int xAngle = base + draws[next++] % (2 * spread + 1) - spread;
          const int xDistance = 24 + draws[next++] % 3;
          startX = 1000.0 + xDistance * std::cos(Radians(xAngle));
          startY = 500.0 + yDistance * std::sin(Radians(yAngle));
        }
        EXPECT_EQ(playerShots.moveAngle[shot], direction) << "shot " << shot;
        EXPECT_EQ(playerShots.drawAngle[shot], direction) << "shot " << shot;
        EXPECT_DOUBLE_EQ(playerShots.x[shot], startX) << "shot " << shot;
        EXPECT_DOUBLE_EQ(playerShots.y[shot], startY) << "shot " << shot;
        EXPECT_EQ(playerShots.imageSlot[shot], weapon.imageSlot);
        EXPECT_EQ(playerShots.speed[shot], weapon.speed);
        EXPECT_EQ(playerShots.damage[shot], weapon.damage);
        EXPECT_EQ(playerShots.drawHalfWidth[shot], 16);
        EXPECT_EQ(playerShots.hitHalfWidth[shot], 4.0);
        EXPECT_EQ(playerShots.cullHalfHeight[shot], 16.0);
      }
      // No draw beyond those of the shots: the next rand continues right after them.
      EXPECT_EQ(std::rand(), draws[next]);
    }
  }
}

// Over 300 seeds, type 18 shots start 24 to 26 px out and within 16° of facing 0. Shots 1 and 2
// keep their fixed 120 and -120 directions without the angle being normalised.
TEST_F(WeaponsTest, ShakenStartsStayWithinTheirSpread) {
  player.facing = 0;
  for (unsigned int seed = 1; seed <= 300; ++seed) {
    ClearAllPools();
    std::srand(seed);
    FireWeapon(18);
    for (int shot = 0; shot < 3; ++shot) {
      // All three start in front of her, 24 to 26 px away, within 16 degrees of her facing.
      const double dx = playerShots.x[shot] - 1000.0;
      const double dy = playerShots.y[shot] - 500.0;
      // The nearest allowed point lies 24 px out at the full 16°, which gives the smallest x
      // offset. The 1e-9 absorbs rounding.
      ASSERT_GE(dx, 24.0 * std::cos(Radians(16)) - 1e-9);
      ASSERT_LE(dx, 26.0 + 1e-9);
      ASSERT_LE(std::fabs(dy), 26.0 * std::sin(Radians(16)) + 1e-9);
    }
    ASSERT_EQ(playerShots.moveAngle[1], 120);
    ASSERT_EQ(playerShots.moveAngle[2], -120);
  }
}

TEST_F(WeaponsTest, FansStartFromOnePointInFront) {
  for (const int type : {13, 16}) {
    SetUp();
    player.facing = 270;
    FireWeapon(type);
    for (int shot = 0; shot < 5; ++shot) {
      EXPECT_DOUBLE_EQ(playerShots.x[shot], 1000.0 + 24.0 * std::cos(Radians(270))) << type;
      EXPECT_DOUBLE_EQ(playerShots.y[shot], 500.0 + 24.0 * std::sin(Radians(270))) << type;
    }
  }
}

// Type 4 shows one flash only, in front. Its second shot flies at facing + 180 and starts behind
// her, so with facing 90 its y is above 500.
TEST_F(WeaponsTest, ForwardAndBackwardWithOneFlash) {
  player.facing = 90;
  FireWeapon(4);
  EXPECT_EQ(poolCounters[PoolKind::Effect].activeCount, 1);
  EXPECT_EQ(playerShots.moveAngle[0], 90);
  EXPECT_EQ(playerShots.moveAngle[1], 270);
  EXPECT_GT(playerShots.y[0], 500.0);
  EXPECT_LT(playerShots.y[1], 500.0);
}

// An unknown type leaves the cooldown at 2, adds nothing to either pool and consumes no random
// number. The first draw after the call equals the first draw of a fresh seed 3.
TEST_F(WeaponsTest, UnknownTypesDoNothingAtAll) {
  run.fireCooldown = 2;
  for (const int type : {0, 5, 6, 7, 8, 9, 10, 19, 100, -1}) {
    std::srand(3);
    FireWeapon(type);
    EXPECT_EQ(run.fireCooldown, 2) << type;
    EXPECT_EQ(poolCounters[PoolKind::PlayerShot].activeCount, 0) << type;
    EXPECT_EQ(poolCounters[PoolKind::Effect].activeCount, 0) << type;
    const int firstDraw = std::rand();
    std::srand(3);
    EXPECT_EQ(firstDraw, std::rand()) << "type " << type << " drew a random number";
  }
}

// A full shot pool drops the shots but still sets the cooldown to 3 and shows both flashes of type
// 17.
TEST_F(WeaponsTest, FullShotPoolStillSetsCooldownAndShowsTheFlash) {
  for (int shot = 0; shot < kPlayerShotCapacity; ++shot) {
    SpawnPlayerShot(0.0, 0.0, 1001, 10, 10.0, 0, 0, 32, 4.0);
  }
  ASSERT_EQ(FindFreeSlot(PoolKind::PlayerShot), -1);
  FireWeapon(17);
  EXPECT_EQ(run.fireCooldown, 3);
  EXPECT_EQ(poolCounters[PoolKind::Effect].activeCount, 2);
  EXPECT_EQ(poolCounters[PoolKind::PlayerShot].activeCount, kPlayerShotCapacity);
}

// With two slots free, the fan fills them in pattern order, 0 and then -30, and its other three
// shots are dropped.
TEST_F(WeaponsTest, VolleyTakesTheFreeSlotsLeftAndDropsTheRest) {
  for (int shot = 0; shot < kPlayerShotCapacity - 2; ++shot) {
    SpawnPlayerShot(0.0, 0.0, 1001, 10, 10.0, 0, 0, 32, 4.0);
  }
  player.facing = 0;
  FireWeapon(13);
  EXPECT_EQ(poolCounters[PoolKind::PlayerShot].activeCount, kPlayerShotCapacity);
  // The first two shots of the fan got the last two slots.
  EXPECT_EQ(playerShots.moveAngle[kPlayerShotCapacity - 2], 0);
  EXPECT_EQ(playerShots.moveAngle[kPlayerShotCapacity - 1], -30);
  EXPECT_EQ(poolCounters[PoolKind::PlayerShot].highestUsed, kPlayerShotCapacity - 1);
}

class PlayerShotFlightTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearAllPools();
    // The range check drops the 0.9, so the camera counts as 1000.
    run.cameraX = 1000.9;  // the range test uses the camera's whole pixel
    run.cameraY = 1000.0;
  }
};

// At speed 10 along 0°, 35 steps reach 1350, which is 350 px right and still inside.
TEST_F(PlayerShotFlightTest, ShotLeavesOnceBeyondTheRangeAroundTheCamera) {
  SpawnPlayerShot(1000.0, 1000.0, 1001, 10, 10.0, 0, 0, 32, 4.0);
  for (int step = 1; step <= 35; ++step) MovePlayerShots();
  EXPECT_EQ(playerShots.x[0], 1350.0);
  EXPECT_EQ(PlayerShotActive()[0], 1);
  MovePlayerShots();  // 1360 is more than 356 px right of the camera
  EXPECT_EQ(PlayerShotActive()[0], 0);
  EXPECT_EQ(poolCounters[PoolKind::PlayerShot].activeCount, 0);
}

// The direction is 90, so the shot moves straight down 4 px per step.
TEST_F(PlayerShotFlightTest, VerticalRangeIsTwoHundredSeventySixPixels) {
  SpawnPlayerShot(1000.0, 1000.0, 1001, 10, 4.0, 90, 90, 32, 4.0);
  int steps = 0;
  // The bound of 200 only stops the loop if the shot never leaves.
  while (PlayerShotActive()[0] == 1 && steps < 200) {
    MovePlayerShots();
    ++steps;
  }
  // 69 steps of 4 px reach 276 exactly, still inside; the 70th leaves.
  EXPECT_EQ(steps, 70);
}

// In one call the shot at 1350 reaches 1360 and is freed, while slot 0 still moves to 1010.
// Freeing the top slot lowers highestUsed to 0.
TEST_F(PlayerShotFlightTest, FreeingAHighSlotShortensTheLoopAndLowerShotsStillMove) {
  SpawnPlayerShot(1000.0, 1000.0, 1001, 10, 10.0, 0, 0, 32, 4.0);
  SpawnPlayerShot(1350.0, 1000.0, 1001, 10, 10.0, 0, 0, 32, 4.0);
  MovePlayerShots();
  EXPECT_EQ(playerShots.x[0], 1010.0);
  EXPECT_EQ(PlayerShotActive()[1], 0);
  EXPECT_EQ(poolCounters[PoolKind::PlayerShot].highestUsed, 0);
  EXPECT_EQ(poolCounters[PoolKind::PlayerShot].activeCount, 1);
}

}  // namespace
