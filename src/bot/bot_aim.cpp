#include "bot/bot_aim.h"

#include <cmath>
#include <initializer_list>

#include "bot/bot_state.h"
#include "player/player.h"

namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kShotHalfSpread = 10.0;

// The bot's own pi, not the game's heading table (world/whole_degrees.h): that one turns degrees
// into radians with the movement value of pi, 3.141592, and the headings differ in their last
// digits enough to change some of the bot's aims and dodges.
Heading ComputeHeading(int degrees) {
  const double angle = degrees * kPi / 180.0;
  return Heading{std::cos(angle), std::sin(angle)};
}

// Every heading the bot is likely to ask for, worked out once as the program starts: a bullet's
// course is asked for every bullet near her in every frame, and working each out then costs a
// few percent of a busy stage.
constexpr int kKnownHeadings = 1440;  // whole degrees from -kKnownHeadings to kKnownHeadings

struct KnownHeadings {
  Heading headings[2 * kKnownHeadings + 1];
  KnownHeadings() {
    for (int degrees = -kKnownHeadings; degrees <= kKnownHeadings; ++degrees) {
      headings[degrees + kKnownHeadings] = ComputeHeading(degrees);
    }
  }
};

const KnownHeadings knownHeadings;

}  // namespace

Heading HeadingOf(int degrees) {
  if (degrees < -kKnownHeadings || degrees > kKnownHeadings) return ComputeHeading(degrees);
  return knownHeadings.headings[degrees + kKnownHeadings];
}

Aim AimFrom(double fromX, double fromY, double x, double y) {
  Aim best;
  const double dx = x - fromX;
  const double dy = y - fromY;
  for (int facing = 0; facing < 360; facing += 45) {
    const Heading heading = HeadingOf(facing);
    const double along = dx * heading.cosine + dy * heading.sine;
    if (along <= 0.0) continue;
    const double lateral = -dx * heading.sine + dy * heading.cosine;
    if (!best.has || std::fabs(lateral) < std::fabs(best.lateral) ||
        (std::fabs(lateral) == std::fabs(best.lateral) && facing == player.facing)) {
      best.has = true;
      best.facing = facing;
      best.lateral = lateral;
      best.along = along;
    }
  }
  return best;
}

Aim AimAt(double x, double y) { return AimFrom(player.x, player.y, x, y); }

bool OnALineOfFire(double fromX, double fromY, double toX, double toY, double tolerance) {
  const Aim aim = AimFrom(fromX, fromY, toX, toY);
  return aim.has && std::fabs(aim.lateral) <= tolerance;
}

// A shot is a few pixels wide and shaken sideways as it leaves the gun: the line of fire must be
// clear a little to either side as well, or the volley goes into a corner.
bool WideLineOfFireClear(double fromX, double fromY, double toX, double toY, int targetSlot) {
  const double length = std::hypot(toX - fromX, toY - fromY);
  if (length < 1.0) return true;
  const double sideX = -(toY - fromY) / length * kShotHalfSpread;
  const double sideY = (toX - fromX) / length * kShotHalfSpread;
  for (const double side : {0.0, -1.0, 1.0}) {
    if (!LineOfFireClear(botGround.grid, fromX + sideX * side, fromY + sideY * side, toX + sideX * side,
                         toY + sideY * side, targetSlot)) {
      return false;
    }
  }
  return true;
}

Move MoveOfFacing(int facing) {
  const Heading heading = HeadingOf(facing);
  Move move;
  move.x = heading.cosine > 0.3 ? 1 : (heading.cosine < -0.3 ? -1 : 0);
  move.y = heading.sine > 0.3 ? 1 : (heading.sine < -0.3 ? -1 : 0);
  return move;
}
