// The bot's headings against the expression they stand for, inside and beyond the span worked out
// at start; and its choice of a facing for targets around her.
#include "bot/bot_aim.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "player/player.h"
#include "world/whole_degrees.h"

namespace {

bool Same(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

TEST(BotAimTest, HeadingsAreTheCosineAndSineOfTheirDegrees) {
  for (int degrees = -3000; degrees <= 3000; ++degrees) {
    const double angle = degrees * 3.14159265358979 / 180.0;
    const Heading heading = HeadingOf(degrees);
    ASSERT_TRUE(Same(heading.cosine, std::cos(angle))) << degrees;
    ASSERT_TRUE(Same(heading.sine, std::sin(angle))) << degrees;
  }
}

// Why the bot keeps headings of its own: the game's are turned with another pi, and a quarter turn
// is not the same number in both.
TEST(BotAimTest, HeadingsAreNotTheGamesOwn) {
  EXPECT_FALSE(Same(HeadingOf(90).cosine, WholeDegreeHeading(90).cosine));
  EXPECT_FALSE(Same(HeadingOf(45).sine, WholeDegreeHeading(45).sine));
}

TEST(BotAimTest, AimTakesTheFacingThatPassesClosest) {
  struct Case {
    double x, y;  // the target, from her at (0, 0)
    bool has;
    int facing;
    double lateral, along;  // to within a millionth
  };
  const double diagonal = std::sqrt(2.0) * 50.0;
  const Case cases[] = {
      {100.0, 0.0, true, 0, 0.0, 100.0},
      {100.0, 10.0, true, 0, 10.0, 100.0},
      {100.0, -10.0, true, 0, -10.0, 100.0},
      {0.0, 80.0, true, 90, 0.0, 80.0},
      {-30.0, 0.0, true, 180, 0.0, 30.0},
      {0.0, -50.0, true, 270, 0.0, 50.0},
      {50.0, 50.0, true, 45, 0.0, diagonal},
      {-50.0, -50.0, true, 225, 0.0, diagonal},
      {50.0, -50.0, true, 315, 0.0, diagonal},
      {100.0, 30.0, true, 0, 30.0, 100.0},   // nearer the line to the right than the diagonal
      {100.0, 60.0, true, 45, -40.0 / std::sqrt(2.0), 160.0 / std::sqrt(2.0)},
      {0.0, 0.0, false, 0, 0.0, 0.0},  // where she stands: ahead of no facing
  };
  player = Player{};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "target at " << c.x << ", " << c.y);
    const Aim aim = AimFrom(0.0, 0.0, c.x, c.y);
    EXPECT_EQ(aim.has, c.has);
    if (!c.has) continue;
    EXPECT_EQ(aim.facing, c.facing);
    EXPECT_NEAR(aim.lateral, c.lateral, 1e-6);
    EXPECT_NEAR(aim.along, c.along, 1e-6);
    EXPECT_EQ(OnALineOfFire(0.0, 0.0, c.x, c.y, 10.0), std::fabs(c.lateral) <= 10.0 + 1e-9);
  }
}

TEST(BotAimTest, FacingsWalkAlongTheirArrowKeys) {
  const int facings[8] = {0, 45, 90, 135, 180, 225, 270, 315};
  const Move moves[8] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
  for (int index = 0; index < 8; ++index) {
    const Move move = MoveOfFacing(facings[index]);
    EXPECT_EQ(move.x, moves[index].x) << facings[index];
    EXPECT_EQ(move.y, moves[index].y) << facings[index];
  }
}

}  // namespace
