#include "player/movement.h"

#include <algorithm>

#include "app/state/pools.h"
#include "app/state/run_state.h"
#include "combat/enemy.h"
#include "player/heroine_table.h"
#include "player/party_order.h"
#include "player/player.h"
#include "world/box_overlap.h"
#include "world/walls.h"

namespace {

// How far the heroine may stray from the camera before it follows her.
constexpr double kDeadZoneHalfWidth = 120.0;
constexpr double kDeadZoneHalfHeight = 80.0;

// Objects of this type and above stand still and block the heroine unless knocked down.
constexpr int kFirstSolidType = 100;

struct FacingRow {
  int signX;
  int signY;
  int facing;
};

constexpr FacingRow kFacingByVelocity[] = {
    // x   y   facing
    {+1, 0, 0},
    {+1, +1, 45},
    {0, +1, 90},
    {-1, +1, 135},
    {-1, 0, 180},
    {-1, -1, 225},
    {0, -1, 270},
    {+1, -1, 315},
};

int Sign(double value) { return value > 0.0 ? 1 : (value < 0.0 ? -1 : 0); }

// The heroine's body box moved by the current velocity against a box given by centre and half
// sizes; touching edges do not overlap.
bool MovedBodyOverlaps(double centerX, double centerY, double halfWidth, double halfHeight) {
  return BoxesTouch(player.x + player.velocityX, player.y + player.velocityY, player.bodyHalfWidth,
                    player.bodyHalfHeight, centerX, centerY, halfWidth, halfHeight);
}

bool MovedBodyOverlapsWall(int slot) {
  return OverlapsWallBlock(slot, player.x + player.velocityX, player.y + player.velocityY, player.bodyHalfWidth,
                           player.bodyHalfHeight);
}

bool Stopped() { return player.velocityX == 0.0 && player.velocityY == 0.0; }

// A block only cancels the component its own direction set. Only blocks near the whole step
// can touch the moved body; they are tried in slot order.
void WallPass(int direction) {
  const bool horizontal = direction == Direction::Left || direction == Direction::Right;
  const bool vertical = direction == Direction::Up || direction == Direction::Down;
  const double endX = player.x + player.velocityX;
  const double endY = player.y + player.velocityY;
  // A pixel of margin: the grid's cells are found from sums that may round the other way.
  const double reachX = player.bodyHalfWidth + 1.0;
  const double reachY = player.bodyHalfHeight + 1.0;
  ForEachWallNear(std::min(player.x, endX) - reachX, std::min(player.y, endY) - reachY,
                  std::max(player.x, endX) + reachX, std::max(player.y, endY) + reachY, [&](int slot) {
                    if (player.velocityX != 0.0 && horizontal && MovedBodyOverlapsWall(slot)) player.velocityX = 0.0;
                    if (player.velocityY != 0.0 && vertical && MovedBodyOverlapsWall(slot)) player.velocityY = 0.0;
                    return !Stopped();
                  });
}

// A solid object cancels either component, also one set by an earlier direction this frame.
void SolidEnemyPass() {
  const int* active = EnemyActive();
  for (int slot = 0; slot <= poolCounters[PoolKind::Enemy].highestUsed; ++slot) {
    if (active[slot] != 1 || enemies.type[slot] < kFirstSolidType || enemies.down[slot] != 0) continue;
    const double halfWidth = enemies.drawHalfWidth[slot];
    const double halfHeight = enemies.drawHalfHeight[slot];
    if (player.velocityX != 0.0 && MovedBodyOverlaps(enemies.x[slot], enemies.y[slot], halfWidth, halfHeight)) {
      player.velocityX = 0.0;
    }
    if (player.velocityY != 0.0 && MovedBodyOverlaps(enemies.x[slot], enemies.y[slot], halfWidth, halfHeight)) {
      player.velocityY = 0.0;
    }
    if (Stopped()) return;
  }
}

}  // namespace

int FacingForVelocity(double velocityX, double velocityY) {
  const int signX = Sign(velocityX);
  const int signY = Sign(velocityY);
  for (const FacingRow& row : kFacingByVelocity) {
    if (row.signX == signX && row.signY == signY) return row.facing;
  }
  return -1;
}

void SetMoveDirection(int direction) {
  const double speed = heroineTable[ActiveHeroine()].walkSpeed;
  switch (direction) {
    case Direction::Down: player.velocityY = speed; break;
    case Direction::Left: player.velocityX = -speed; break;
    case Direction::Up: player.velocityY = -speed; break;
    case Direction::Right: player.velocityX = speed; break;
    default: return;
  }
  WallPass(direction);
  SolidEnemyPass();
}

void MovePlayer() {
  player.x += player.velocityX;
  player.y += player.velocityY;

  // Each test sees the camera as the one before left it.
  if (static_cast<int>(run.cameraX) - player.x <= -kDeadZoneHalfWidth) run.cameraX += player.velocityX;
  if (static_cast<int>(run.cameraX) - player.x >= kDeadZoneHalfWidth) run.cameraX += player.velocityX;
  if (static_cast<int>(run.cameraY) - player.y <= -kDeadZoneHalfHeight) run.cameraY += player.velocityY;
  if (static_cast<int>(run.cameraY) - player.y >= kDeadZoneHalfHeight) run.cameraY += player.velocityY;

  if (run.facingLock == 0) {
    const int facingBefore = player.facing;
    const int facing = FacingForVelocity(player.velocityX, player.velocityY);
    if (facing >= 0) player.facing = facing;
    // She does not step in the frame she turns.
    if (player.facing != facingBefore) return;
  }

  if (player.velocityX != 0.0 || player.velocityY != 0.0) player.walkCounter += 1;
  if (player.walkCounter == 32) player.walkCounter = 0;
}
