// A chasing trooper's facing is the whole degrees of its aim, turned with the game's own pi
// (3.141592), whether it walks or is held where it stands: for aims in every direction and at
// every length, on the edges of every degree and a hair to either side, at the slivers of a half
// turn that the rounded pi leaves over, and for aims along the axes.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "combat/trooper.h"
#include "combat_fixture.h"
#include "support/fixed_directions.h"

namespace {

constexpr double kTrooperPi = 3.141592;

// The facing the rule gives for an aim (offsetX, offsetY) from the trooper to the heroine.
int LiteralFacing(double offsetX, double offsetY) {
  double degrees = std::atan2(offsetY, offsetX) * 180.0 / kTrooperPi;
  if (degrees < 0.0) degrees += 360.0;
  return static_cast<int>(degrees);
}

// How far the aim lies from the nearest whole degree, in degrees.
double DegreesFromAnEdge(double offsetX, double offsetY) {
  double degrees = std::atan2(offsetY, offsetX) * 180.0 / kTrooperPi;
  if (degrees < 0.0) degrees += 360.0;
  return std::fabs(degrees - std::round(degrees));
}

enum class Ground { Open, Caged };

// A trooper standing at the origin with the camera on it, so that the heroine's position is its
// aim to the last bit. Caged, a block on each side touches its hit box: any step it aims is held.
class TrooperFacingTest : public CombatTest {
 protected:
  void Stand(Ground ground) {
    ClearAllPools();
    run.cameraX = 0.0;
    run.cameraY = 0.0;
    if (ground == Ground::Caged) {
      AddWall(12.0, 0.0, 4.0, 20.0);
      AddWall(-12.0, 0.0, 4.0, 20.0);
      AddWall(0.0, 12.0, 20.0, 4.0);
      AddWall(0.0, -12.0, 20.0, 4.0);
    }
    slot_ = Place(EnemyType::Trooper, 0.0, 0.0);
    ground_ = ground;
  }

  // One chase step with her at the aim; returns the facing it took. The trooper is put back at
  // the origin first, so every aim is seen from there.
  int FacingFor(double offsetX, double offsetY) {
    enemies.x[slot_] = 0.0;
    enemies.y[slot_] = 0.0;
    enemies.state[slot_] = TrooperState::Chase;
    enemies.timer[slot_] = 0;
    player.x = offsetX;
    player.y = offsetY;
    UpdateTrooper(slot_);
    if (ground_ == Ground::Caged) {
      // Along an axis the step's other part is too small to reach into a side block.
      EXPECT_LT(std::fabs(enemies.x[slot_]), 1e-9) << "held by its cage";
      EXPECT_LT(std::fabs(enemies.y[slot_]), 1e-9) << "held by its cage";
    }
    return enemies.facing[slot_];
  }

  int slot_ = 0;
  Ground ground_ = Ground::Open;
};

constexpr Ground kGrounds[] = {Ground::Open, Ground::Caged};

TEST_F(TrooperFacingTest, FacesTheWholeDegreesOfItsAimEverywhere) {
  // Aims as troopers see them, from a pixel's fraction to the width of the map, in every
  // quadrant, steep and shallow.
  const double ranges[] = {1e-3, 1.0, 16.0, 300.0, 8000.0};
  for (const Ground ground : kGrounds) {
    SCOPED_TRACE(ground == Ground::Open ? "in the open" : "held by its cage");
    Stand(ground);
    FixedDirections aims(0x2545F4914F6CDD1Dull);
    int clearOfAnEdge = 0;
    for (const double rangeX : ranges) {
      for (const double rangeY : ranges) {
        for (int sample = 0; sample < 20000; ++sample) {
          const double x = aims.Next(rangeX);
          const double y = aims.Next(rangeY);
          ASSERT_EQ(FacingFor(x, y), LiteralFacing(x, y)) << "aim (" << x << ", " << y << ")";
          if (DegreesFromAnEdge(x, y) > 1e-6) clearOfAnEdge += 1;
        }
      }
    }
    EXPECT_GT(clearOfAnEdge, 400000);
  }
}

TEST_F(TrooperFacingTest, FacesExactlyAtEvenStepsOfSteepnessInEveryOctant) {
  // Steepness ratios 0 to 1 in 64 steps and halfway between, in all eight octants.
  for (const Ground ground : kGrounds) {
    SCOPED_TRACE(ground == Ground::Open ? "in the open" : "held by its cage");
    Stand(ground);
    for (int step = 1; step <= 128; ++step) {
      const double ratio = step / 128.0;
      const double octants[][2] = {{1.0, ratio}, {-1.0, ratio}, {1.0, -ratio}, {-1.0, -ratio},
                                   {ratio, 1.0}, {-ratio, 1.0}, {ratio, -1.0}, {-ratio, -1.0}};
      for (const auto& octant : octants) {
        const double x = octant[0] * 37.0;
        const double y = octant[1] * 37.0;
        EXPECT_EQ(FacingFor(x, y), LiteralFacing(x, y)) << "aim (" << x << ", " << y << ")";
      }
    }
  }
}

TEST_F(TrooperFacingTest, FacesExactlyOnTheEdgesOfEveryDegreeAndAHairBesideThem) {
  // Aims on each edge and a hair to either side of it, at the lengths troopers see.
  for (const Ground ground : kGrounds) {
    SCOPED_TRACE(ground == Ground::Open ? "in the open" : "held by its cage");
    Stand(ground);
    for (int degrees = -180; degrees < 180; ++degrees) {
      const double edge = degrees * kTrooperPi / 180.0;
      for (const double hair : {0.0, 1e-15, -1e-15, 1e-12, -1e-12, 1e-9, -1e-9, 1e-6, -1e-6}) {
        for (const double length : {0.7, 40.0, 5000.0}) {
          const double x = std::cos(edge + hair) * length;
          const double y = std::sin(edge + hair) * length;
          ASSERT_EQ(FacingFor(x, y), LiteralFacing(x, y)) << "degree " << degrees << " hair " << hair;
        }
      }
    }
  }
}

TEST_F(TrooperFacingTest, TheSliversOfAHalfTurnAndTheAxesFaceAsTheRoundedPiSays) {
  // Between the game's pi and the real one the arc tangent passes 180 degrees of the rounded pi:
  // above the axis the facing is 180, below it 179; with the real pi both would be 179. Along the
  // axes the sign of a zero picks the half turn.
  const double sliver = (kTrooperPi + std::numbers::pi) / 2.0;
  struct Case {
    const char* name;
    double x;
    double y;
    int facing;
  };
  const Case cases[] = {
      {"sliver above", std::cos(sliver) * 50.0, std::sin(sliver) * 50.0, 180},
      {"sliver below", std::cos(-sliver) * 50.0, std::sin(-sliver) * 50.0, 179},
      {"right", 10.0, 0.0, 0},
      {"down", 0.0, 10.0, 90},
      {"left", -10.0, 0.0, 180},
      {"left, a negative zero below", -10.0, -0.0, 179},
      {"up", 0.0, -10.0, 269},
      {"on her", 0.0, 0.0, 0},
  };
  for (const Ground ground : kGrounds) {
    Stand(ground);
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << (ground == Ground::Open ? "in the open: " : "held by its cage: ") << c.name);
      ASSERT_EQ(LiteralFacing(c.x, c.y), c.facing);
      EXPECT_EQ(FacingFor(c.x, c.y), c.facing);
    }
  }
}

}  // namespace
