// Walking against walls and solid objects, the camera's dead zone, turning and the walk cycle.
#include <gtest/gtest.h>

#include "app/state/pools.h"
#include "app/state/run_state.h"
#include "combat/enemy.h"
#include "player/heroine_table.h"
#include "player/movement.h"
#include "player/party_order.h"
#include "player/player.h"
#include "player/roster.h"
#include "world/walls.h"

namespace {

class MovementTest : public ::testing::Test {
 protected:
  // Each test starts from refilled heroine stats, empty pools and the same scene. The leader is
  // slot 1, which holds heroine 1 at speed 3.0. Her 8 x 8 body is centred on the camera at (1000,
  // 1000), facing 90, which is straight down.
  void SetUp() override {
    // The table is filled first because the walking speed is read from the active heroine's row.
    // The loop tests call SetUp again so that walls and objects from one case are gone in the
    // next.
    FillHeroineTable();
    ClearAllPools();
    run.partyOrder[0] = 1;  // Ozelle walks 3.0
    run.partyOrder[1] = 7;  // Pipa walks 2.0
    run.partyOrder[2] = 3;
    // The leader slot counts from 1. Slot 1 reads partyOrder[0] and slot 2 reads partyOrder[1],
    // which is why SpeedIsTheActiveHeroines gets Pipa's 2.0.
    run.leaderSlot = 1;
    run.facingLock = 0;
    run.cameraX = 1000.0;
    run.cameraY = 1000.0;
    player = Player{};
    player.x = 1000.0;
    player.y = 1000.0;
    player.bodyHalfWidth = 4.0;
    player.bodyHalfHeight = 4.0;
    player.facing = 90;
  }

  // A block given by its centre and half sizes, as the wall builder leaves it.
  static void AddBlock(double centerX, double centerY, double halfWidth, double halfHeight) {
    // The slot counts as used only after MarkSlotClaimed. Two calls before it would both get the
    // same free slot.
    const int slot = FindFreeSlot(PoolKind::Wall);
    walls.centerX[slot] = centerX;
    walls.centerY[slot] = centerY;
    walls.halfWidth[slot] = halfWidth;
    walls.halfHeight[slot] = halfHeight;
    // Both the half sizes and the full sizes are filled in, so a collision check that reads either
    // one sees the same block.
    walls.width[slot] = 2 * halfWidth;
    walls.height[slot] = 2 * halfHeight;
    walls.layer[slot] = 1;
    MarkSlotClaimed(PoolKind::Wall, slot);
  }

  // A nonzero down marks the object as knocked down. OnlyStandingObjectsBlock shows that such an
  // object no longer blocks.
  static void AddObject(int type, double x, double y, int halfWidth, int halfHeight, int down) {
    const int slot = FindFreeSlot(PoolKind::Enemy);
    enemies.type[slot] = type;
    enemies.x[slot] = x;
    enemies.y[slot] = y;
    enemies.drawHalfWidth[slot] = halfWidth;
    enemies.drawHalfHeight[slot] = halfHeight;
    enemies.down[slot] = down;
    MarkSlotClaimed(PoolKind::Enemy, slot);
  }

  // One frame as the stage runs it: the velocity reset, the requests, then the next world step.
  static void Walk(std::initializer_list<int> directions) {
    // SetMoveDirection sets only the axis it is asked for. Without this reset, a direction
    // requested in an earlier frame would keep moving her on the other axis.
    player.velocityX = 0.0;
    player.velocityY = 0.0;
    for (const int direction : directions) SetMoveDirection(direction);
    MovePlayer();
  }
};

// Positive y is down. Down sets +3 and then Up overwrites it with -3, and the same happens on the
// x axis.
TEST_F(MovementTest, OppositeDirectionsTogetherTheLaterRequestWins) {
  SetMoveDirection(Direction::Down);
  SetMoveDirection(Direction::Up);
  EXPECT_EQ(player.velocityY, -3.0);
  SetMoveDirection(Direction::Left);
  SetMoveDirection(Direction::Right);
  EXPECT_EQ(player.velocityX, 3.0);
}

TEST_F(MovementTest, SpeedIsTheActiveHeroines) {
  run.leaderSlot = 2;
  SetMoveDirection(Direction::Left);
  EXPECT_EQ(player.velocityX, -2.0);
}

// The wall's top edge is 1021 - 16 = 1005 and her bottom edge is 1004. A 3 px step down would
// reach 1007 and overlap, so only the step right is kept. She turns to face 0, the direction she
// actually moved.
TEST_F(MovementTest, DiagonalAgainstAHorizontalWallSlidesAndFacesAlongIt) {
  // A long wall whose top edge is 5 px below the heroine: one step down would enter it.
  AddBlock(1000.0, 1021.0, 200.0, 16.0);
  Walk({Direction::Down, Direction::Right});
  EXPECT_EQ(player.x, 1003.0);
  EXPECT_EQ(player.y, 1000.0);
  EXPECT_EQ(player.facing, 0);
}

// The wall's left edge is 1005. The step right is dropped and the step down is kept, so she turns
// from 0 to 90.
TEST_F(MovementTest, DiagonalAgainstAVerticalWallSlidesDown) {
  AddBlock(1021.0, 1000.0, 16.0, 200.0);
  player.facing = 0;
  Walk({Direction::Down, Direction::Right});
  EXPECT_EQ(player.x, 1000.0);
  EXPECT_EQ(player.y, 1003.0);
  EXPECT_EQ(player.facing, 90);
}

// With the only request cancelled she has no velocity. Her facing and the walk counter both stay
// as they were.
TEST_F(MovementTest, StraightIntoAWallSheStandsStillWithoutTurningOrStepping) {
  AddBlock(1021.0, 1000.0, 16.0, 16.0);
  player.walkCounter = 5;
  Walk({Direction::Right});
  EXPECT_EQ(player.x, 1000.0);
  EXPECT_EQ(player.facing, 90);
  EXPECT_EQ(player.walkCounter, 5);
}

// Overlap is strict. Edges that only meet do not block, but any shared pixel does. On the second
// walk her edge would reach 1010, past the block's 1007.
TEST_F(MovementTest, TouchingABlocksEdgeDoesNotStop) {
  // After the step the body's right edge (1007) meets the block's left edge (1007).
  AddBlock(1023.0, 1000.0, 16.0, 16.0);
  Walk({Direction::Right});
  EXPECT_EQ(player.x, 1003.0);
  // One pixel further it would overlap.
  Walk({Direction::Right});
  EXPECT_EQ(player.x, 1003.0);
}

// The checks happen inside SetMoveDirection itself, since MovePlayer is never called here. The
// object's left edge is 1006 and its top edge is 1006. Right alone moves her edge to 1004, and
// Down alone moves her bottom to 1004. Only both together reach 1007 on both axes. A wall then
// drops the request being made, Down. A solid object instead drops the earlier horizontal request
// and keeps Down.
TEST_F(MovementTest, WallCancelsOnlyItsOwnDirectionButASolidObjectCancelsEither) {
  // Diagonally ahead: the box moved right and down overlaps it, the box moved only down does not.
  struct Case {
    bool solidObject;
    double expectedVelocityX;
    double expectedVelocityY;
  };
  // SetUp is called by hand because the fixture runs it only once per TEST_F. Calling it clears
  // the previous case's block or object.
  for (const Case& test : {Case{false, 3.0, 0.0}, Case{true, 0.0, 3.0}}) {
    SetUp();
    if (test.solidObject) {
      AddObject(102, 1022.0, 1030.0, 16, 24, 0);
    } else {
      AddBlock(1022.0, 1030.0, 16.0, 24.0);
    }
    SetMoveDirection(Direction::Right);
    SetMoveDirection(Direction::Down);
    EXPECT_EQ(player.velocityX, test.expectedVelocityX) << "solid object " << test.solidObject;
    EXPECT_EQ(player.velocityY, test.expectedVelocityY) << "solid object " << test.solidObject;
  }
}

TEST_F(MovementTest, OnlyStandingObjectsBlock) {
  struct Case {
    int type;
    int down;
    bool blocks;
  };
  // Type 102 standing blocks, 102 knocked down does not, type 1 does not, and type 105 standing
  // blocks. The object's left edge at 1004 overlaps her stepped edge at 1007.
  for (const Case& test : {Case{102, 0, true}, Case{102, 1, false}, Case{1, 0, false}, Case{105, 0, true}}) {
    SetUp();
    AddObject(test.type, 1020.0, 1000.0, 16, 24, test.down);
    Walk({Direction::Right});
    EXPECT_EQ(player.x, test.blocks ? 1000.0 : 1003.0) << "type " << test.type << " down " << test.down;
  }
}

// She walks 3 px per frame, so after 40 steps she is at 620 and after 45 at 635. The camera stays
// at 500 while she is under 120 px ahead of it. From x 620 the camera jumps to 503, which keeps
// her 117 px ahead, and it then follows her step for step to 518.
TEST_F(MovementTest, CameraFollowsFromTheEdgeOfItsDeadZone) {
  run.cameraX = 500.0;
  player.x = 500.0;
  player.facing = 0;
  for (int step = 1; step <= 45; ++step) {
    Walk({Direction::Right});
    if (player.x < 620.0) {
      ASSERT_EQ(run.cameraX, 500.0) << "x " << player.x;
    } else {
      ASSERT_EQ(run.cameraX, 500.0 + (player.x - 617.0)) << "x " << player.x;
    }
  }
  EXPECT_EQ(player.x, 635.0);
  EXPECT_EQ(run.cameraX, 518.0);
}

// After 27 steps she is at 919, 81 px above the camera, and the camera moves from then on. The 4
// frames at 919, 916, 913 and 910 take it 12 px up, from 1000 to 988. The horizontal camera is
// untouched.
TEST_F(MovementTest, CameraFollowsVerticallyAtEightyPixels) {
  player.facing = 270;
  for (int step = 0; step < 30; ++step) Walk({Direction::Up});
  // She first stands 80 px or more above the camera at y 919; from then on it moves with her.
  EXPECT_EQ(player.y, 910.0);
  EXPECT_EQ(run.cameraY, 988.0);
  EXPECT_EQ(run.cameraX, 1000.0);
}

// Going from facing 90 to the diagonal 45 uses up a frame without advancing the walk counter. The
// next frame, already facing 45, advances it from 7 to 8.
TEST_F(MovementTest, TurningFrameDoesNotStep) {
  player.walkCounter = 7;
  Walk({Direction::Down, Direction::Right});
  EXPECT_EQ(player.facing, 45);
  EXPECT_EQ(player.walkCounter, 7);
  Walk({Direction::Down, Direction::Right});
  EXPECT_EQ(player.walkCounter, 8);
}

// With the lock on, three different directions leave her facing at 90. The counter advances on
// every frame because there is never a turn to wait out.
TEST_F(MovementTest, FacingLockKeepsFacingAndStepsEveryFrame) {
  run.facingLock = 1;
  for (const int direction : {Direction::Left, Direction::Up, Direction::Right}) Walk({direction});
  EXPECT_EQ(player.facing, 90);
  EXPECT_EQ(player.walkCounter, 3);
}

// The walk counter counts 0 to 31, so step 31 wraps to 0.
TEST_F(MovementTest, WalkCounterWrapsAfterThirtyTwoSteps) {
  player.walkCounter = 31;
  Walk({Direction::Down});
  EXPECT_EQ(player.walkCounter, 0);
}

// Facing is in degrees, clockwise from right, because y grows downwards. Zero velocity gives -1,
// meaning no direction.
TEST_F(MovementTest, FacingTable) {
  struct Case {
    double velocityX;
    double velocityY;
    int facing;
  };
  const Case cases[] = {{3, 0, 0},    {3, 3, 45},     {0, 3, 90},  {-3, 3, 135}, {-3, 0, 180},
                        {-3, -3, 225}, {0, -3, 270}, {3, -3, 315}, {0, 0, -1}};
  for (const Case& test : cases) {
    EXPECT_EQ(FacingForVelocity(test.velocityX, test.velocityY), test.facing)
        << test.velocityX << ", " << test.velocityY;
  }
}

}  // namespace
