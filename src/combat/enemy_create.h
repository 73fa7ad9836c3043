// Putting enemies into the pool: CreateEnemy from explicit values, PlaceEnemy from the type table.
#pragma once

// Fills the lowest free slot. Nothing is created when the pool is full or when the new hit box
// overlaps the hit box of a live enemy (touching edges do not overlap).
void CreateEnemy(int type, int hitPoints, int experienceValue, int imageSlot, int role, int group, int deathEffect,
                 int width, int height, int drawMode, double speed, double x, double y, double hitHalfWidth,
                 double hitHalfHeight);

// Creates an enemy of a type from the table, with the hit points, experience and speed of the
// current stage and difficulty. A type the table does not have places nothing.
void PlaceEnemy(double x, double y, int type, int role, int group);
