// The danger the bot sees in each way to step, against the rule written out plainly: every live
// bullet within its sight on both axes and on screen, followed frame by frame as it flies on while
// she walks. Bullets at the edge of sight, a hair inside and outside it, where subtracting rounds
// down to the edge, places that are not numbers or not finite, slots not active, the screen's
// edge, pools of every length around one bullet, and crowds of bullets of every course and speed.
// Then the step chosen on open ground, against a bullet and against a wall.
#include "bot/bot_dodge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "app/state/pools.h"
#include "app/state/run_state.h"
#include "bot/bot_sight.h"
#include "bot/bot_state.h"
#include "combat/enemy_bullets.h"
#include "player/player.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The rule: a bullet is seen when it is live, within 120 pixels of her on both axes and on the
// screen; each seen bullet is followed for 24 frames. Her own last step lands in the first of
// them, the step weighed in each one after it. A bullet within 6.5 pixels on both axes in some
// frame adds 3000 / (frame + 2) for the first such frame; else one that comes within 10 adds
// three times what it lacks of 10 at its closest.
double DangerByTheRule(Move move, double speed) {
  const int* active = EnemyBulletActive();
  const double cameraX = std::trunc(run.cameraX);
  const double cameraY = std::trunc(run.cameraY);
  double danger = 0.0;
  for (int slot = 0; slot <= poolCounters[PoolKind::EnemyBullet].highestUsed; ++slot) {
    if (active[slot] != 1) continue;
    const double x = enemyBullets.x[slot];
    const double y = enemyBullets.y[slot];
    if (!(std::fabs(x - player.x) <= 120.0 && std::fabs(y - player.y) <= 120.0)) continue;
    if (!(std::fabs(x - cameraX) <= 336.0 && std::fabs(y - cameraY) <= 256.0)) continue;
    const double angle = enemyBullets.moveAngle[slot] * 3.14159265358979 / 180.0;
    const double stepX = std::cos(angle) * enemyBullets.speed[slot];
    const double stepY = std::sin(angle) * enemyBullets.speed[slot];
    double closest = 1e9;
    for (int frame = 1; frame <= 24; ++frame) {
      const double heroineX = player.x + bot.lastMoveX * speed + move.x * speed * (frame - 1.0);
      const double heroineY = player.y + bot.lastMoveY * speed + move.y * speed * (frame - 1.0);
      const double gap = std::fmax(std::fabs(x + stepX * frame - heroineX), std::fabs(y + stepY * frame - heroineY));
      if (gap < 6.5) {
        danger += 3000.0 / (frame + 2);
        closest = 0.0;
        break;
      }
      closest = std::fmin(closest, gap);
    }
    if (closest > 0.0 && closest < 10.0) danger += (10.0 - closest) * 3.0;
  }
  return danger;
}

struct Bullet {
  double x, y;
  int moveAngle;
  double speed;
  int active = 1;
};

class BotDodgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearAllPools();
    bot = BotState{};
    player = Player{};
    Stand(1000.0, 1000.0);
  }

  // She stands there, and so does the camera.
  static void Stand(double x, double y) {
    player.x = x;
    player.y = y;
    run.cameraX = x;
    run.cameraY = y;
  }

  // The bullets in slots 0, 1, ... in order.
  static void Fill(const std::vector<Bullet>& bullets) {
    ClearAllPools();
    for (int slot = 0; slot < static_cast<int>(bullets.size()); ++slot) {
      const Bullet& bullet = bullets[slot];
      enemyBullets.x[slot] = bullet.x;
      enemyBullets.y[slot] = bullet.y;
      enemyBullets.moveAngle[slot] = bullet.moveAngle;
      enemyBullets.speed[slot] = bullet.speed;
      MarkSlotClaimed(PoolKind::EnemyBullet, slot);
      EnemyBulletActive()[slot] = bullet.active;
    }
  }

  // The frame as the bot takes it in: the screen, then the bullets.
  static void Look(double speed) {
    LookAtEnemies();
    LookAtBullets(speed);
  }

  // Every way to step, asked in the given order and then again: each the same as the rule.
  static void ExpectEveryWayByTheRule(double speed, const std::vector<int>& order) {
    Look(speed);
    for (int round = 0; round < 2; ++round) {
      for (const int way : order) {
        const Move move{way / 3 - 1, way % 3 - 1};
        SCOPED_TRACE(testing::Message() << "step " << move.x << ", " << move.y << ", round " << round);
        EXPECT_EQ(Danger(move), DangerByTheRule(move, speed));
      }
    }
    EXPECT_EQ(BulletsClose(), DangerByTheRule(Move{0, 0}, speed) > 0.0);
  }
};

const std::vector<int> kWaysInOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8};

TEST_F(BotDodgeTest, BulletsAtTheEdgeOfSightAreSeenAsTheRuleSays) {
  struct Case {
    double heroineX, heroineY;
    double x, y;  // the bullet's place; it flies straight at her
    int moveAngle;
    int active;
    bool seen;
    double cameraShiftX = 0.0;  // the camera off her by this much
  };
  const Case cases[] = {
      {100.0, 200.0, 100.0, 200.0, 0, 1, true},
      {100.0, 200.0, 220.0, 200.0, 180, 1, true},  // right at the edge on each side of each axis
      {100.0, 200.0, -20.0, 200.0, 0, 1, true},
      {100.0, 200.0, 100.0, 320.0, 270, 1, true},
      {100.0, 200.0, 100.0, 80.0, 90, 1, true},
      {100.0, 200.0, std::nextafter(220.0, 300.0), 200.0, 180, 1, false},
      {100.0, 200.0, -20.0 - 1e-12, 200.0, 0, 1, false},
      {100.0, 200.0, 100.0, std::nextafter(320.0, 400.0), 270, 1, false},
      {100.0, 200.0, 100.0, std::nextafter(80.0, 0.0), 90, 1, false},
      {100.0, 200.0, 219.0, 81.0, 135, 1, true},
      {100.0, 200.0, 221.0, 81.0, 135, 1, false},
      // The difference rounds down to the edge although the place lies beyond her place plus it.
      {-77.7, 0.0, 42.300000000000004, 0.0, 180, 1, true},
      {0.0, -77.7, 0.0, 42.300000000000004, 270, 1, true},
      // Not active, or a flag that is not the active one.
      {100.0, 200.0, 100.0, 200.0, 0, 0, false},
      {100.0, 200.0, 100.0, 200.0, 0, 2, false},
      {100.0, 200.0, 100.0, 200.0, 0, -1, false},
      // Places that are not numbers or not finite; zeros of both signs.
      {100.0, 200.0, kNaN, 200.0, 0, 1, false},
      {100.0, 200.0, 100.0, -kNaN, 90, 1, false},
      {100.0, 200.0, kInfinity, 200.0, 180, 1, false},
      {100.0, 200.0, 100.0, -kInfinity, 90, 1, false},
      {0.0, 0.0, -0.0, 0.0, 0, 1, true},
      {-0.0, -0.0, 0.0, -120.0, 90, 1, true},
      // Near her but off the screen, and near her right at the screen's edge.
      {100.0, 200.0, -20.0, 200.0, 0, 1, false, 217.0},
      {100.0, 200.0, -20.0, 200.0, 0, 1, true, 216.0},
  };
  // Every other slot far away (or, for the busy pools, right beside her), so the case's bullet is
  // weighed at every place among others.
  for (const Case& c : cases) {
    for (int length = 1; length <= 5; ++length) {
      for (int place = 0; place < length; ++place) {
        for (const bool busy : {false, true}) {
          SCOPED_TRACE(testing::Message() << "bullet at " << c.x << ", " << c.y << " from " << c.heroineX << ", "
                                          << c.heroineY << ": slot " << place << " of " << length << (busy ? ", busy" : ""));
          std::vector<Bullet> bullets(length, Bullet{busy ? c.heroineX + 3.0 : c.heroineX + 1000.0, c.heroineY, 90, 1.0});
          bullets[place] = Bullet{c.x, c.y, c.moveAngle, 8.0, c.active};
          Fill(bullets);
          Stand(c.heroineX, c.heroineY);
          run.cameraX = c.heroineX + c.cameraShiftX;
          ExpectEveryWayByTheRule(3.0, kWaysInOrder);
          if (!busy) {
            Look(3.0);
            EXPECT_EQ(Danger(Move{0, 0}) > 0.0, c.seen);
          }
        }
      }
    }
  }
}

TEST_F(BotDodgeTest, NothingFlyingIsNoDanger) {
  Fill({});
  Look(3.0);
  for (const int way : kWaysInOrder) EXPECT_EQ(Danger(Move{way / 3 - 1, way % 3 - 1}), 0.0);
  EXPECT_FALSE(BulletsClose());
}

// Stepping aside from a bullet flying at her is safer than standing in its way, and walking into
// it worst of all.
TEST_F(BotDodgeTest, AStepOutOfTheWayIsSafer) {
  Fill({Bullet{1060.0, 1000.0, 180, 3.0}});
  Look(3.0);
  const double standing = Danger(Move{0, 0});
  EXPECT_GT(standing, 100.0);
  EXPECT_GT(Danger(Move{1, 0}), standing);
  EXPECT_LT(Danger(Move{0, 1}), standing);
  EXPECT_LT(Danger(Move{0, -1}), standing);
}

// On open ground with nothing flying, the step is the wish's nearest of the eight ways (or none
// for a wish too short to follow); a bullet coming down the wished way turns her aside; a wall
// drops the step into it.
TEST_F(BotDodgeTest, StepFollowsTheWishUnlessABulletOrAWallSaysOtherwise) {
  BuildRouteGrid(botGround.grid);  // empty pools: open ground everywhere
  Fill({});
  Look(3.0);
  struct Case {
    Vector wish;
    Move step;
  };
  const Case cases[] = {
      {{1.0, 0.0}, {1, 0}},   {{-5.0, 0.0}, {-1, 0}}, {{0.0, 2.0}, {0, 1}},  {{0.0, -1.0}, {0, -1}},
      {{1.0, 1.0}, {1, 1}},   {{-3.0, 3.2}, {-1, 1}}, {{1.0, 0.3}, {1, 0}},  {{0.3, 0.0}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "wish " << c.wish.x << ", " << c.wish.y);
    const StepChoice choice = ChooseStep(c.wish, 3.0);
    EXPECT_EQ(choice.move.x, c.step.x);
    EXPECT_EQ(choice.move.y, c.step.y);
    EXPECT_EQ(choice.danger, 0.0);
  }

  // A bullet coming straight at her from the right while she wishes to walk right.
  Fill({Bullet{1060.0, 1000.0, 180, 3.0}});
  Look(3.0);
  const StepChoice aside = ChooseStep(Vector{1.0, 0.0}, 3.0);
  EXPECT_NE(aside.move.y, 0);
  EXPECT_LT(aside.danger, Danger(Move{1, 0}));

  // A wall in the next cell on the right, two pixels from her body: the step right is no step.
  Fill({});
  Stand(1018.0, 1000.0);
  botGround.grid.walkBlocked[CellIndexOf(1024.0)][CellIndexOf(1000.0)] = 1;
  Look(3.0);
  const Move blocked = PossibleMove(Move{1, 0}, 3.0);
  EXPECT_EQ(blocked.x, 0);
  EXPECT_EQ(blocked.y, 0);
  const Move free = PossibleMove(Move{-1, 1}, 3.0);
  EXPECT_EQ(free.x, -1);
  EXPECT_EQ(free.y, 1);
  BuildRouteGrid(botGround.grid);
}

TEST_F(BotDodgeTest, CrowdsOfBulletsWeighAsTheRuleSays) {
  std::mt19937 random(7);  // fixed: the same crowds every run
  std::uniform_real_distribution<double> place(-160.0, 160.0);
  std::uniform_real_distribution<double> bulletSpeed(0.0, 9.0);
  std::uniform_int_distribution<int> course(-2000, 2000);  // courses beyond a turn each way too
  std::uniform_int_distribution<int> flag(0, 7);
  std::uniform_int_distribution<int> step(-1, 1);
  std::vector<int> order = kWaysInOrder;
  for (const int length : {2000, 1999, 287, 40, 5}) {
    for (const double speed : {2.0, 3.5, 4.25}) {
      SCOPED_TRACE(testing::Message() << length << " bullets, her speed " << speed);
      std::vector<Bullet> bullets(length);
      for (Bullet& bullet : bullets) {
        // Some stand still, some fly along an axis, some hang right on a whole-pixel gap.
        const int kind = flag(random);
        bullet = Bullet{1000.0 + place(random), 1000.0 + place(random), kind == 1 ? 90 * step(random) : course(random),
                        kind == 2 ? 0.0 : bulletSpeed(random), flag(random) == 0 ? 0 : 1};
        if (kind == 3) bullet.x = 1000.0 + std::round(bullet.x - 1000.0);
      }
      Fill(bullets);
      Stand(1000.0, 1000.0);
      run.cameraX = 1000.0 + place(random);
      bot.lastMoveX = step(random);
      bot.lastMoveY = step(random);
      std::shuffle(order.begin(), order.end(), random);
      ExpectEveryWayByTheRule(speed, order);
    }
  }
}

}  // namespace
