// How the bot plays a stage. It knows the ground and the fixed objects (as a player who has learnt
// the map), but sees troopers and bullets only while they are on screen. Every frame it
//   1. refreshes its route when the map changed (a gate fell) or every so often (bot_route),
//   2. picks a target: a generator near its way, else the core, else a lock, else any generator
//      (bot_route),
//   3. walks the route to a spot with a clear shot, then lines up and shoots with the facing held,
//   4. turns to troopers that come close (bot_sight, bot_aim), and weighs every step against the
//      bullets on screen (bot_dodge).
#include "bot/bot_fight.h"

#include <cmath>

#include "app/state/pools.h"
#include "app/state/run_state.h"
#include "bot/bot_aim.h"
#include "bot/bot_dodge.h"
#include "bot/bot_judgement.h"
#include "bot/bot_knowledge.h"
#include "bot/bot_menus.h"
#include "bot/bot_route.h"
#include "bot/bot_sight.h"
#include "bot/bot_state.h"
#include "bot/cheap_math.h"
#include "combat/enemy.h"
#include "input/input_state.h"
#include "player/heroine_table.h"
#include "player/party_order.h"
#include "player/player.h"

namespace {

constexpr double kAttackRange = 230.0;
constexpr double kCrowdRange = 160.0;
constexpr int kLowHitPoints = 30;
constexpr int kNoProgressFrames = 240;
constexpr int kPauseLookFrames = 2400;  // at least this long between looks at the pause menu

// What the bot means to do this frame, worked out phase by phase.
struct Intent {
  Vector wish;             // the way it would walk, before the bullets have their say
  Aim aim;                 // the facing it means to shoot along
  int target = -1;         // the slot it walks to and shoots at
  bool attacking = false;  // the target is in range, with a clear shot
  const char* goal = "";
};

double WalkSpeed() { return heroineTable[ActiveHeroine()].walkSpeed; }

// Back in play after the continue prompt: one more continue taken in this stage.
void CountContinueTaken() {
  if (bot.promptSeen) {
    bot.promptSeen = false;
    bot.continuesTaken += 1;
    KnowPartyRestored();
  }
}

// Nothing to do while the stage counts down to its end or she lies knocked out.
bool NothingToDo() {
  if (run.clearCountdown > 0) {
    bot.goal = "cleared";
    return true;
  }
  if (run.knockoutDelay > 0 || heroineTable[ActiveHeroine()].hitPoints <= 0) {
    bot.goal = "knocked out";
    bot.lastMoveX = bot.lastMoveY = 0;
    bot.moveHoldLeft = 0;
    return true;
  }
  return false;
}

// The frame as the bot takes it in: the enemies, its plan of the ground, the bullets. Gives her
// walking speed.
double LookAround() {
  LookAtEnemies();
  LookAtStructures();
  LookAtHud();
  RefreshPlan();
  const double speed = WalkSpeed();
  bot.framesSincePause += 1;
  LookAtBullets(speed);
  return speed;
}

bool LeadShouldPass() {
  const int leaderHitPoints = heroineTable[ActiveHeroine()].hitPoints;
  if (leaderHitPoints > kLowHitPoints) return false;
  for (int entry = 0; entry < 3; ++entry) {
    if (entry == run.leaderSlot - 1) continue;
    if (KnownHitPoints(run.partyOrder[entry]) >= leaderHitPoints + 30) return true;
  }
  return false;
}

// A low leader hands over the lead; a worn-out order is changed in the pause menu, and now and
// then, when nothing is flying, the pause menu is opened only to look. True when the pause menu
// is being opened, which is the whole of the frame. The bullets are weighed only when the menu is
// wanted: the tests only read, so either may go first. A press on its way to the keys (the human's)
// is waited for: pressing again before it shows would pass the lead twice or close the menu.
bool TendParty(BotKeys& keys) {
  if (LeadShouldPass() && !HoldsKey(bot.previousKeys, KeyCode::A) && !KeyInFlight(bot.hands, KeyCode::A)) {
    HoldKey(keys, KeyCode::A);
  }
  if (KeyInFlight(bot.hands, KeyCode::Space)) return false;
  if (OrderChangeHelps() && !BulletsClose()) {
    bot.goal = "change order";
    bot.wantsOrderChange = true;
    bot.framesSincePause = 0;
    TapKey(keys, bot.previousKeys, KeyCode::Space);
    return true;
  }
  if (bot.framesSincePause > kPauseLookFrames && !BulletsClose() && BotRandomBelow(bot.random, 1200) == 0) {
    bot.goal = "pause";
    bot.framesSincePause = 0;
    TapKey(keys, bot.previousKeys, KeyCode::Space);
    return true;
  }
  return false;
}

const char* ShootingGoal(int type) {
  return type == EnemyType::Core       ? "shoot core"
         : type == EnemyType::KeyTower ? "shoot lock"
         : type == EnemyType::Hive     ? "shoot hive"
                                       : "shoot spawner";
}

// Line up: step sideways until the target sits on the line of fire, keep a fair distance.
Vector LineUpWith(int target, const Aim& aim) {
  Vector wish;
  const double tolerance = std::fmin(enemies.hitHalfWidth[target], enemies.hitHalfHeight[target]) * 0.5;
  const Heading heading = HeadingOf(aim.facing);
  const Vector ahead{heading.cosine, heading.sine};
  const Vector side{-heading.sine, heading.cosine};
  if (std::fabs(aim.lateral) > tolerance) {
    const double sign = aim.lateral > 0 ? 1.0 : -1.0;
    wish.x += side.x * sign;
    wish.y += side.y * sign;
  }
  const double reach = std::fmax(enemies.drawHalfWidth[target], enemies.drawHalfHeight[target]);
  if (aim.along < reach + 30.0) {
    wish.x -= ahead.x * 0.7;
    wish.y -= ahead.y * 0.7;
  } else if (aim.along > reach + 170.0) {
    wish.x += ahead.x * 0.7;
    wish.y += ahead.y * 0.7;
  }
  return wish;
}

// Where to walk: along the route to the target, or, within range with a clear shot, into line
// with it.
Intent ApproachTarget() {
  Intent intent;
  intent.goal = bot.targetGoal;
  intent.target = bot.targetSlot;
  const int target = intent.target;
  if (target < 0 || !KnownStanding(target)) {
    intent.goal = "explore";
    return intent;
  }
  constexpr DistanceLimit kAttackLimit = LimitOf(kAttackRange);
  // The line of fire only matters within range.
  if (HypotBelow(enemies.x[target] - player.x, enemies.y[target] - player.y, kAttackLimit) &&
      WideLineOfFireClear(player.x, player.y, enemies.x[target], enemies.y[target], target)) {
    intent.attacking = true;
    intent.aim = JudgedAimAt(enemies.x[target], enemies.y[target]);
    intent.goal = ShootingGoal(KnownType(target));
    intent.wish = LineUpWith(target, intent.aim);
  } else {
    intent.wish = RouteStep();
  }
  return intent;
}

// On the way, troopers in front are shot; at a structure, only the structure.
void TakeOnTroopers(Intent& intent) {
  if (intent.attacking) return;
  const int threat = NearestThreat();
  if (threat < 0) return;
  const Aim trooperAim = JudgedAimAt(enemies.x[threat], enemies.y[threat]);
  // Closer than where the shots start, a trooper cannot be hit.
  if (trooperAim.has && trooperAim.along > 20.0) {
    intent.aim = trooperAim;
    intent.goal = "shoot trooper";
  }
}

// Stuck against something the grid did not foresee, or walking to and fro between the same
// cells: wander a little in a random direction.
void Unstick(Intent& intent) {
  if (bot.wanderFrames > 0) {
    bot.wanderFrames -= 1;
    const Move wander = MoveOfFacing(bot.wanderDirection * 45);
    intent.wish = Vector{static_cast<double>(wander.x), static_cast<double>(wander.y)};
    intent.goal = "unstick";
  } else if (!intent.attacking && Length(intent.wish) > 0.5) {
    const bool still = std::fabs(player.x - bot.lastX) + std::fabs(player.y - bot.lastY) < 0.01;
    bot.stuckFrames = still ? bot.stuckFrames + 1 : 0;
    const int stepsLeft = RouteStepsLeft();
    if (stepsLeft < bot.closestApproach || intent.target != bot.approachTarget) {
      bot.closestApproach = stepsLeft;
      bot.approachTarget = intent.target;
      bot.framesWithoutProgress = 0;
    } else {
      bot.framesWithoutProgress += 1;
    }
    const bool noProgress = bot.framesWithoutProgress >= kNoProgressFrames;
    if (bot.stuckFrames >= 40 || noProgress) {
      bot.stuckFrames = 0;
      bot.framesWithoutProgress = 0;
      bot.closestApproach = kUnreachable;
      bot.wanderFrames = noProgress ? 45 : 20;
      bot.wanderDirection = BotRandomBelow(bot.random, 8);
    }
  } else {
    bot.stuckFrames = 0;
  }
  bot.lastX = player.x;
  bot.lastY = player.y;
}

// Her facing as the bot knows it: the human takes a turn it has made as done until the screen
// can show it, as a player knows which way she just pressed.
int KnownFacing() { return bot.turnShowsIn > 0 ? bot.turnedFacing : player.facing; }

// Turning takes a step toward the new facing with the lock let go; only when that step is safe.
// A turn that does not take (a wall in that direction) is given a rest. True when the lock, which
// keeps her facing while she fires, is held.
bool TurnOrHoldLock(Intent& intent, StepChoice& step, double speed) {
  if (KnownFacing() == intent.aim.facing) {
    bot.turnFrames = 0;
    return true;
  }
  if (bot.turnFrames >= 4) {
    bot.turnFrames = bot.turnFrames >= 30 ? 0 : bot.turnFrames + 1;
    return true;
  }
  const Move turn = MoveOfFacing(intent.aim.facing);
  const double turnDanger = Danger(PossibleMove(turn, speed));
  if (turnDanger <= step.danger + 1.0) {
    step.move = turn;
    step.danger = turnDanger;
    bot.turnFrames += 1;
    intent.goal = "turn";
    if (bot.profile == BotProfile::Human) {
      bot.turnedFacing = intent.aim.facing;
      bot.turnShowsIn = bot.hands.delay + human::kMoveHoldFrames + 1;
    }
    return false;
  }
  return true;
}

void HoldMove(BotKeys& keys, Move move) {
  if (move.x > 0) HoldKey(keys, KeyCode::Right);
  if (move.x < 0) HoldKey(keys, KeyCode::Left);
  if (move.y > 0) HoldKey(keys, KeyCode::Down);
  if (move.y < 0) HoldKey(keys, KeyCode::Up);
}

// The step of the frame: the wish weighed against the bullets and the walls, or a turn. The human
// holds each step it chooses, and the lock with it, for a while before it chooses again.
void Step(BotKeys& keys, Intent& intent, double speed) {
  if (bot.moveHoldLeft > 0) {
    bot.moveHoldLeft -= 1;
    if (bot.heldLock) HoldKey(keys, KeyCode::X);
    HoldMove(keys, bot.heldMove);
    return;
  }
  StepChoice step = ChooseStep(intent.wish, speed);
  const bool holdLock = intent.aim.has && TurnOrHoldLock(intent, step, speed);
  if (step.danger >= 100.0) intent.goal = "dodge";
  if (holdLock) HoldKey(keys, KeyCode::X);
  HoldMove(keys, step.move);
  bot.lastMoveX = step.move.x;
  bot.lastMoveY = step.move.y;
  if (bot.profile == BotProfile::Human) {
    bot.moveHoldLeft = human::kMoveHoldFrames - 1;
    bot.heldMove = step.move;
    bot.heldLock = holdLock;
    JudgeAimAnew();
  }
}

// Fire all the time; the special into a crowd or at a structure in the sights. The gauge is spent
// in one burst once it is well filled, not dribbled away as it refills.
void Fire(BotKeys& keys, const Intent& intent) {
  HoldKey(keys, KeyCode::Z);
  const bool structureInSights = intent.attacking && KnownType(intent.target) != EnemyType::Spawner &&
                                 intent.aim.has && KnownFacing() == intent.aim.facing && std::fabs(intent.aim.lateral) < 24.0;
  const int cost = heroineTable[ActiveHeroine()].specialCost;
  if (run.specialGauge >= 600) bot.specialBurst = true;
  if (run.specialGauge < cost) bot.specialBurst = false;
  // The crowd is counted only when it decides.
  if (bot.specialBurst && (structureInSights || TroopersWithin(kCrowdRange, 5))) HoldKey(keys, KeyCode::C);
}

}  // namespace

void DecideStagePlay(BotKeys& keys) {
  CountContinueTaken();
  if (bot.turnShowsIn > 0) bot.turnShowsIn -= 1;
  if (NothingToDo()) return;
  const double speed = LookAround();
  if (TendParty(keys)) return;
  Intent intent = ApproachTarget();
  TakeOnTroopers(intent);
  Unstick(intent);
  Step(keys, intent, speed);
  Fire(keys, intent);
  bot.goal = intent.goal;
}
