// How far off each profile judges what it sees: the expert exactly, the human within the bounds
// of its profile, both ways, and a bullet carried on along its course for the frames its decision
// takes to reach the keys.
#include "bot/bot_judgement.h"

#include <gtest/gtest.h>

#include <cmath>

#include "bot/bot_profile.h"
#include "bot/bot_state.h"
#include "player/player.h"

namespace {

class BotJudgementTest : public testing::Test {
 protected:
  void SetUp() override {
    bot = BotState{};
    SeedBotRandom(bot.random, 3);
    player = Player{};
    player.x = 1000.0;
    player.y = 1000.0;
  }
  void TearDown() override { bot = BotState{}; }
};

TEST_F(BotJudgementTest, TheExpertJudgesExactly) {
  JudgeAimAnew();
  const Aim judged = JudgedAimAt(1150.0, 1020.0);
  const Aim exact = AimAt(1150.0, 1020.0);
  EXPECT_EQ(judged.facing, exact.facing);
  EXPECT_EQ(judged.lateral, exact.lateral);
  const JudgedBullet bullet = JudgeBullet(10.0, 20.0, 1.5, -2.0, 13);
  EXPECT_EQ(bullet.x, 10.0);
  EXPECT_EQ(bullet.y, 20.0);
  EXPECT_EQ(bullet.stepX, 1.5);
  EXPECT_EQ(bullet.stepY, -2.0);
}

TEST_F(BotJudgementTest, TheHumansAimIsOffByAtMostItsErrorEitherWay) {
  bot.profile = BotProfile::Human;
  const Aim exact = AimAt(1150.0, 1020.0);  // facing right: the lateral is the height
  bool above = false, below = false;
  for (int decision = 0; decision < 200; ++decision) {
    JudgeAimAnew();
    const Aim judged = JudgedAimAt(1150.0, 1020.0);
    ASSERT_EQ(judged.facing, exact.facing);
    const double off = judged.lateral - exact.lateral;
    ASSERT_LE(std::fabs(off), human::kAimError);
    above = above || off < -human::kAimError / 2;
    below = below || off > human::kAimError / 2;
  }
  EXPECT_TRUE(above && below);
}

TEST_F(BotJudgementTest, TheHumanCarriesABulletOnAndMisjudgesItALittle) {
  bot.profile = BotProfile::Human;
  struct Case {
    double stepX, stepY;
    int framesAhead;
  };
  for (const Case& c : {Case{2.0, 0.0, 0}, Case{2.0, -1.0, 13}, Case{0.0, 3.0, 15}}) {
    for (int look = 0; look < 100; ++look) {
      const JudgedBullet bullet = JudgeBullet(500.0, 600.0, c.stepX, c.stepY, c.framesAhead);
      // The same share of the speed on both axes: the course is kept.
      const double share = c.stepX != 0.0 ? bullet.stepX / c.stepX : bullet.stepY / c.stepY;
      ASSERT_LE(std::fabs(share - 1.0), human::kBulletSpeedError);
      ASSERT_DOUBLE_EQ(bullet.stepX, c.stepX * share);
      ASSERT_DOUBLE_EQ(bullet.stepY, c.stepY * share);
      ASSERT_LE(std::fabs(bullet.x - (500.0 + bullet.stepX * c.framesAhead)), human::kBulletPlaceError);
      ASSERT_LE(std::fabs(bullet.y - (600.0 + bullet.stepY * c.framesAhead)), human::kBulletPlaceError);
    }
  }
}

}  // namespace
