// Every contact of a frame, settled once after everything has moved: the heroine's shots against
// walls and enemies, then the enemy bullets against the heroine and walls.
#pragma once

// Hit boxes touch when both centre distances are below the sums of their half sizes; touching
// edges do not count. Only layer-1 walls stop shots and bullets.
//
// Shots first, in slot order: a shot in a wall is gone; otherwise it hits the live, standing
// enemy in the lowest slot it touches, loses itself and takes its damage off that enemy, killing
// it at 0 hit points or below. Then bullets, in slot order: a bullet touching the heroine takes
// its damage off the leader (never below 0; there is no invulnerability time) and is gone;
// otherwise a wall stops it.
void CheckCollisions();
