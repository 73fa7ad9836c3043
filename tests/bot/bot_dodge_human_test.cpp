// The human profile in a crowd of bullets: of those that could come near her it follows only the
// nearest few, so a bullet coming at her from farther off goes unseen while the expert steps out
// of its way.
#include <gtest/gtest.h>

#include <vector>

#include "app/state/pools.h"
#include "app/state/run_state.h"
#include "bot/bot_dodge.h"
#include "bot/bot_profile.h"
#include "bot/bot_sight.h"
#include "bot/bot_state.h"
#include "combat/enemy_bullets.h"
#include "player/player.h"

namespace {

struct Bullet {
  double x, y;
  int moveAngle;
  double speed;
};

// Bullets falling past her 15 px to either side: a step aside would meet them, standing still
// they miss.
const std::vector<Bullet> kPassingBy = {
    {1015, 970, 90, 1}, {1015, 990, 90, 1}, {1015, 1010, 90, 1}, {1015, 1030, 90, 1},
    {985, 970, 90, 1},  {985, 990, 90, 1},  {985, 1010, 90, 1},  {985, 1030, 90, 1},
};
// One 100 px above her, coming straight down at her: it arrives within the frames looked ahead.
const Bullet kIncoming = {1000, 900, 90, 5};

// The danger of standing still with her at (1000, 1000) among the bullets.
double DangerOfStandingAmong(BotProfile profile, std::vector<Bullet> bullets) {
  ClearAllPools();
  bot = BotState{};
  bot.profile = profile;
  SeedBotRandom(bot.random, 9);
  player = Player{};
  player.x = player.y = 1000.0;
  run.cameraX = run.cameraY = 1000.0;
  for (int slot = 0; slot < static_cast<int>(bullets.size()); ++slot) {
    enemyBullets.x[slot] = bullets[slot].x;
    enemyBullets.y[slot] = bullets[slot].y;
    enemyBullets.moveAngle[slot] = bullets[slot].moveAngle;
    enemyBullets.speed[slot] = bullets[slot].speed;
    MarkSlotClaimed(PoolKind::EnemyBullet, slot);
  }
  LookAtEnemies();
  LookAtBullets(2.0);
  const double danger = Danger(Move{0, 0});
  ClearAllPools();
  bot = BotState{};
  return danger;
}

TEST(BotDodgeHumanTest, InACrowdTheHumanMissesABulletBeyondTheNearestFew) {
  std::vector<Bullet> crowd = kPassingBy;
  EXPECT_EQ(DangerOfStandingAmong(BotProfile::Expert, crowd), 0.0);
  EXPECT_EQ(DangerOfStandingAmong(BotProfile::Human, crowd), 0.0);
  crowd.push_back(kIncoming);
  ASSERT_EQ(static_cast<int>(crowd.size()), human::kTrackedBullets + 1);
  EXPECT_GT(DangerOfStandingAmong(BotProfile::Expert, crowd), 100.0);
  EXPECT_EQ(DangerOfStandingAmong(BotProfile::Human, crowd), 0.0);
  // With one fewer around her it is among the nearest, and seen.
  crowd.erase(crowd.begin());
  EXPECT_GT(DangerOfStandingAmong(BotProfile::Human, crowd), 100.0);
}

}  // namespace
