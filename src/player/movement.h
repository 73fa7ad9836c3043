// Walking: a held direction asks for one velocity component (cancelled at once against walls and
// solid objects), and the next world step applies it, drags the camera along at the edge of its
// dead zone, turns the heroine and advances her walking animation.
#pragma once

// Sets the velocity component of one direction (Direction::Down .. Direction::Right) at the
// active heroine's walking speed, then cancels what would run into a wall block or a solid object.
void SetMoveDirection(int direction);

// Applies the velocity to the heroine and the camera, turns her and advances her walk.
void MovePlayer();

// The facing a velocity turns the heroine to, or -1 for no movement (she keeps her facing).
int FacingForVelocity(double velocityX, double velocityY);
