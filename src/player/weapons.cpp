#include "player/weapons.h"

#include <cmath>
#include <cstdlib>

#include "app/state/run_state.h"
#include "assets/sound_table.h"
#include "combat/effects.h"
#include "player/player.h"
#include "player/player_shots.h"
#include "world/rule_pi.h"

namespace {

constexpr int kShotSpriteSize = 32;
constexpr double kShotHitHalfSize = 4.0;
// Muzzles and exact shot starts sit this far in front of the heroine.
constexpr double kMuzzleDistance = 24.0;

// Where a shot starts: exactly in front of the heroine, or shaken by up to 6 or 16 degrees.
enum class Start { Exact, Jitter6, Jitter16 };

struct ShotPattern {
  int directionOffset;  // degrees from the facing
  int directionSpread;  // 0, or k: the direction gets k - rand % (2k + 1) more
  int startOffset;      // the shaken start's base angle, degrees from the facing
  Start start;
};

struct WeaponRow {
  int type;
  int cooldown;
  int muzzleCount;
  int muzzleOffsets[2];  // degrees from the facing
  int shotCount;
  ShotPattern shots[5];
  int imageSlot;
  double speed;
  int damage;
};

constexpr Start Exact = Start::Exact;
constexpr Start J6 = Start::Jitter6;
constexpr Start J16 = Start::Jitter16;

constexpr WeaponRow kWeapons[] = {
    // type cooldown muzzles       shots: {direction, spread, start angle, start}          image speed damage
    {1,  6, 1, {0, 0},    1, {{0, 0, 0, J6}},                                               1001, 10.0, 10},
    {2,  6, 1, {0, 0},    1, {{0, 20, 0, J6}},                                              1001, 10.0, 10},
    {3,  6, 2, {20, -20}, 2, {{0, 0, 20, J6}, {0, 0, -20, J6}},                             1001, 10.0, 10},
    {4,  6, 1, {0, 0},    2, {{0, 0, 0, J6}, {180, 0, 180, J6}},                            1001, 10.0, 10},
    {11, 3, 1, {0, 0},    2, {{0, 0, 0, J16}, {0, 0, 0, J16}},                              1001, 10.0, 10},
    {12, 4, 1, {0, 0},    2, {{0, 20, 0, Exact}, {0, 20, 0, Exact}},                        1001, 10.0, 10},
    {13, 6, 1, {0, 0},    5, {{0, 0, 0, Exact}, {-30, 0, 0, Exact}, {-60, 0, 0, Exact},
                              {30, 0, 0, Exact}, {60, 0, 0, Exact}},                        1003, 10.0, 10},
    {14, 4, 1, {0, 0},    2, {{0, 45, 0, Exact}, {0, 45, 0, Exact}},                        1001, 10.0, 10},
    {15, 6, 1, {0, 0},    1, {{0, 0, 0, J6}},                                               1005, 15.0, 50},
    {16, 6, 1, {0, 0},    5, {{0, 0, 0, Exact}, {-60, 0, 0, Exact}, {-120, 0, 0, Exact},
                              {60, 0, 0, Exact}, {120, 0, 0, Exact}},                       1001, 10.0, 10},
    {17, 3, 2, {20, -20}, 4, {{0, 0, 20, J6}, {0, 0, -20, J6}, {0, 0, 20, J6},
                              {0, 0, -20, J6}},                                             1001, 10.0, 10},
    {18, 3, 1, {0, 0},    3, {{0, 0, 0, J16}, {120, 0, 0, J16}, {-120, 0, 0, J16}},         1001, 10.0, 10},
};

const WeaponRow* FindWeapon(int type) {
  for (const WeaponRow& row : kWeapons) {
    if (row.type == type) return &row;
  }
  return nullptr;
}

double Radians(int degrees) { return degrees * kShotStartPi / 180.0; }

struct Point {
  double x;
  double y;
};

// Four draws, in this order: the y angle, the y distance, the x angle, the x distance; so x and y
// are shaken independently, each angle by up to `spread` degrees and the distance 24 to 26 pixels.
Point JitteredStart(double originX, double originY, int baseAngle, int spread) {
  const int yAngle = baseAngle + std::rand() % (2 * spread + 1) - spread;
  const int yDistance = 24 + std::rand() % 3;
  const int xAngle = baseAngle + std::rand() % (2 * spread + 1) - spread;
  const int xDistance = 24 + std::rand() % 3;
  return {originX + xDistance * std::cos(Radians(xAngle)), originY + yDistance * std::sin(Radians(yAngle))};
}

}  // namespace

void FireWeapon(int type) {
  const WeaponRow* weapon = FindWeapon(type);
  if (weapon == nullptr) return;
  PlaySoundEffect(SoundId::Shot);
  // Everything starts from the whole pixel the heroine stands on.
  const double originX = static_cast<int>(player.x);
  const double originY = static_cast<int>(player.y);
  const int facing = player.facing;
  run.fireCooldown = weapon->cooldown;

  for (int muzzle = 0; muzzle < weapon->muzzleCount; ++muzzle) {
    const double angle = Radians(facing + weapon->muzzleOffsets[muzzle]);
    SpawnEffectPreset(EffectPreset::MuzzleFlash, originX + kMuzzleDistance * std::cos(angle),
                      originY + kMuzzleDistance * std::sin(angle));
  }

  for (int shot = 0; shot < weapon->shotCount; ++shot) {
    const ShotPattern& pattern = weapon->shots[shot];
    // A random direction is drawn before its shot's start point.
    int direction = facing + pattern.directionOffset;
    if (pattern.directionSpread > 0) {
      direction += pattern.directionSpread - std::rand() % (2 * pattern.directionSpread + 1);
    }
    Point start;
    switch (pattern.start) {
      case Start::Exact:
        start = {originX + kMuzzleDistance * std::cos(Radians(facing)),
                 originY + kMuzzleDistance * std::sin(Radians(facing))};
        break;
      case Start::Jitter6:
        start = JitteredStart(originX, originY, facing + pattern.startOffset, 6);
        break;
      case Start::Jitter16:
      default:
        start = JitteredStart(originX, originY, facing + pattern.startOffset, 16);
        break;
    }
    SpawnPlayerShot(start.x, start.y, weapon->imageSlot, weapon->damage, weapon->speed, direction, direction,
                    kShotSpriteSize, kShotHitHalfSize);
  }
}
