#include "bot/bot_dodge.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "app/state/pools.h"
#include "bot/bot_aim.h"
#include "bot/bot_judgement.h"
#include "bot/bot_sight.h"
#include "bot/bot_state.h"
#include "bot/cheap_math.h"
#include "bot/close_frames.h"
#include "bot/step_choice.h"
#include "combat/enemy_bullets.h"
#include "player/player.h"

namespace {

constexpr double kDodgeSeeRange = 120.0;

bool BodyFits(double x, double y) {
  // The four corners of the 8 x 8 body, a little inside: two columns of cells and two rows.
  const RouteCell low = CellOf(x - 3.9, y - 3.9);
  const RouteCell high = CellOf(x + 3.9, y + 3.9);
  for (const int cellX : {low.x, high.x}) {
    for (const int cellY : {low.y, high.y}) {
      if (botGround.grid.walkBlocked[cellX][cellY] != 0 && botGround.grid.objectAt[cellX][cellY] < 0) return false;
    }
  }
  return true;
}

// A bullet close enough to matter this frame, with its step and, for each of her three ways to
// step on each axis, the frames in which it may come close on that axis (worked out the first
// time a move with that step is weighed, and only while the other axis leaves any frame close).
// Only frames close on both axes can change the danger of a move: in any other the gap is at
// least the widest that counts.
struct SeenBullet {
  double x = 0.0;
  double y = 0.0;
  double stepX = 0.0;
  double stepY = 0.0;
  FrameSet closeX[3];  // by her step on the axis, + 1; kFramesNotWorkedOut until worked out
  FrameSet closeY[3];
};

// No set of close frames holds frame 0, so this one stands for a set not worked out yet.
constexpr FrameSet kFramesNotWorkedOut = 1;
static_assert((kFramesNotWorkedOut & kEveryFrame) == 0, "no set of close frames is taken for one not worked out");

// Found once per frame, in slot order: the bullets, the heroine and her speed stand still while
// the bot weighs its steps.
SeenBullet seenBullets[kEnemyBulletCapacity];
int seenBulletCount = 0;
double seenSpeed = 0.0;
// Where her steps of this frame's choice start from: her place after the steps already on their
// way (the expert's one of the last frame; the human's every one decided and not yet pressed).
double seenStartX = 0.0;
double seenStartY = 0.0;
bool dangerKnown[9] = {};  // by move: (x + 1) * 3 + (y + 1)
double dangerOfMove[9] = {};

// Whether a bullet `offset + drift * frame` away from her on one axis stays at least the margin
// away in every frame looked ahead, whichever way she steps on that axis: her step takes her at
// most `speed` closer each frame from the second on. That distance less her reach falls and then
// rises with the frame, so it is least at the first or last frame or where the bullet passes her.
inline bool AxisStaysClear(double offset, double drift, double speed) {
  const auto apart = [&](double frame) { return std::fabs(offset + drift * frame) - speed * (frame - 1.0); };
  if (!(apart(1.0) >= kBulletMargin) || !(apart(kDodgeLookAhead) >= kBulletMargin)) return false;
  const double passing = -offset / drift;
  return !(passing > 1.0 && passing < kDodgeLookAhead) || apart(passing) >= kBulletMargin;
}

double DangerOfMove(Move move) {
  const double speed = seenSpeed;
  // Her place in a frame is worked out as it always was, start + step * (frame - 1): only the
  // parts that stay the same are taken out of the loop.
  const double startX = seenStartX;
  const double startY = seenStartY;
  const double stepX = move.x * speed;
  const double stepY = move.y * speed;
  double danger = 0.0;
  for (int index = 0; index < seenBulletCount; ++index) {
    SeenBullet& bullet = seenBullets[index];
    // The close frames on each axis, unless known. Her own step of the last frame lands first;
    // this frame's choice from the next one on. Far on one axis, the other does not matter.
    FrameSet closeX = bullet.closeX[move.x + 1];
    if (closeX == kFramesNotWorkedOut) {
      closeX = bullet.closeX[move.x + 1] = CloseFrames(bullet.x - startX + move.x * speed, bullet.stepX - move.x * speed);
    }
    if (closeX == 0) continue;
    FrameSet closeY = bullet.closeY[move.y + 1];
    if (closeY == kFramesNotWorkedOut) {
      closeY = bullet.closeY[move.y + 1] = CloseFrames(bullet.y - startY + move.y * speed, bullet.stepY - move.y * speed);
    }
    // In any other frame the gap is at least the widest that counts.
    const FrameSet close = closeX & closeY;
    if (close == 0) continue;
    const int first = FirstFrame(close);
    const int last = LastFrame(close);
    double closest = 1e9;
    // The frame and the one before it as numbers: whole numbers this small count exactly.
    double frameNumber = first;
    for (int frame = first; frame <= last; ++frame, frameNumber += 1.0) {
      const double heroineX = startX + stepX * (frameNumber - 1.0);
      const double heroineY = startY + stepY * (frameNumber - 1.0);
      const double gap = Larger(std::fabs(bullet.x + bullet.stepX * frameNumber - heroineX),
                                std::fabs(bullet.y + bullet.stepY * frameNumber - heroineY));
      if (gap < 6.5) {
        danger += 3000.0 / (frame + 2);
        closest = 0.0;
        break;
      }
      // Never a NaN here: a gap that is one leaves it as it was, as std::fmin would.
      if (gap < closest) closest = gap;
    }
    if (closest > 0.0 && closest < 10.0) danger += (10.0 - closest) * 3.0;
  }
  return danger;
}

// A person follows only a few moving things at once: of the bullets that could come near her, the
// human keeps the `most` nearest to where its steps will start, and is blind to the rest.
void KeepTheNearest(int most, double startX, double startY) {
  if (seenBulletCount <= most) return;
  const auto nearer = [&](const SeenBullet& a, const SeenBullet& b) {
    return std::hypot(a.x - startX, a.y - startY) < std::hypot(b.x - startX, b.y - startY);
  };
  std::partial_sort(seenBullets, seenBullets + most, seenBullets + seenBulletCount, nearer);
  seenBulletCount = most;
}

}  // namespace

void LookAtBullets(double speed) {
  seenBulletCount = 0;
  seenSpeed = speed;
  for (bool& known : dangerKnown) known = false;
  // The human's decision reaches the keys only after those on their way: it judges the bullets as
  // they will be by then.
  const bool human = bot.profile == BotProfile::Human;
  const Move stepsAhead = human ? StepsInFlight(bot.hands) : Move{bot.lastMoveX, bot.lastMoveY};
  const int framesAhead = human ? bot.hands.count : 0;
  const double startX = player.x + stepsAhead.x * speed;
  const double startY = player.y + stepsAhead.y * speed;
  seenStartX = startX;
  seenStartY = startY;
  const int* active = EnemyBulletActive();
  const int end = std::min(poolCounters[PoolKind::EnemyBullet].highestUsed + 1, kEnemyBulletCapacity);
  for (int slot = 0; slot < end; ++slot) {
    if (active[slot] != 1) continue;
    const double bulletX = enemyBullets.x[slot];
    const double bulletY = enemyBullets.y[slot];
    // Near her on both axes, and on screen; a place that is not a number is neither.
    const bool near = std::fabs(bulletX - player.x) <= kDodgeSeeRange && std::fabs(bulletY - player.y) <= kDodgeSeeRange;
    if (!near || !OnScreen(bulletX, bulletY)) continue;
    const Heading heading = HeadingOf(enemyBullets.moveAngle[slot]);
    SeenBullet& bullet = seenBullets[seenBulletCount];
    bullet.x = bulletX;
    bullet.y = bulletY;
    bullet.stepX = heading.cosine * enemyBullets.speed[slot];
    bullet.stepY = heading.sine * enemyBullets.speed[slot];
    if (human) {
      const JudgedBullet judged = JudgeBullet(bullet.x, bullet.y, bullet.stepX, bullet.stepY, framesAhead);
      bullet.x = judged.x;
      bullet.y = judged.y;
      bullet.stepX = judged.stepX;
      bullet.stepY = judged.stepY;
    }
    // Far on one axis all the time, whatever she does: it adds no danger.
    if (AxisStaysClear(bullet.x - startX, bullet.stepX, speed) || AxisStaysClear(bullet.y - startY, bullet.stepY, speed)) {
      continue;
    }
    for (int step = 0; step < 3; ++step) bullet.closeX[step] = bullet.closeY[step] = kFramesNotWorkedOut;
    seenBulletCount += 1;
  }
  if (human) KeepTheNearest(human::kTrackedBullets, startX, startY);
}

// Each of the nine moves is weighed at most once a frame.
double Danger(Move move) {
  const int index = (move.x + 1) * 3 + (move.y + 1);
  if (!dangerKnown[index]) {
    dangerOfMove[index] = DangerOfMove(move);
    dangerKnown[index] = true;
  }
  return dangerOfMove[index];
}

bool BulletsClose() { return Danger(Move{0, 0}) > 0.0; }

Move PossibleMove(Move move, double speed) {
  Move result = move;
  if (result.x != 0 && !BodyFits(player.x + result.x * speed, player.y)) result.x = 0;
  if (result.y != 0 && !BodyFits(player.x + result.x * speed, player.y + result.y * speed)) result.y = 0;
  return result;
}

StepChoice ChooseStep(Vector wish, double speed) {
  const double wishLength = Length(wish);
  Move wanted[kMostStepWays];
  Move possible[kMostStepWays];
  StepPenalty penalties[kMostStepWays];
  int way = 0;
  for (int x = -1; x <= 1; ++x) {
    for (int y = -1; y <= 1; ++y, ++way) {
      wanted[way] = Move{x, y};
      possible[way] = PossibleMove(wanted[way], speed);
      StepPenalty& penalty = penalties[way];
      penalty.blocked = possible[way].x != x || possible[way].y != y;
      if (wishLength > 0.5) {
        const double moveLength = std::hypot(x, y);
        const double followX = moveLength > 0 ? x / moveLength : 0.0;
        const double followY = moveLength > 0 ? y / moveLength : 0.0;
        const double offX = followX - wish.x / wishLength;
        const double offY = followY - wish.y / wishLength;
        penalty.addsFollow = true;
        penalty.follow = 30.0 * (offX * offX + offY * offY);
      } else if (x != 0 || y != 0) {
        penalty.addsFollow = true;
        penalty.follow = 8.0;
      }
    }
  }
  StepChoice best;
  const int chosen = CheapestStep(penalties, way, [&](int index) { return Danger(possible[index]); }, best.danger);
  if (chosen >= 0) best.move = wanted[chosen];
  return best;
}
