// The eight heroines as every stage starts them: the roster that fills the heroine table, and the
// names the order menu shows.
#pragma once

#include "player/heroine_table.h"

struct RosterRow {
  int heroine;
  const char* name;
  int hitPoints;
  double walkSpeed;
  int mainWeapon;
  int specialWeapon;
  int specialCost;
  int gaugeRegen;
  int faceSlot;
  int spriteBase;
};

constexpr RosterRow kRoster[kHeroineCount] = {
    // id  name       hp   speed main special cost regen face  sprites
    {1, "Ozelle",  100, 3.0, 1, 11, 10, 2, 151, 6000},
    {2, "Brisa",   100, 2.5, 1, 12, 8,  2, 161, 6100},
    {3, "Tansy",   100, 2.5, 1, 13, 10, 2, 171, 6200},
    {4, "Perrin",  100, 2.5, 2, 14, 10, 3, 181, 6300},
    {5, "Odile",   100, 2.5, 1, 15, 8,  2, 191, 6400},
    {6, "Corvina", 100, 2.5, 1, 16, 10, 2, 201, 6500},
    {7, "Pipa",    100, 2.0, 3, 17, 20, 2, 211, 6600},
    {8, "Quenby",  100, 3.0, 4, 18, 8,  2, 221, 6700},
};

// Writes rows 1..8 of the heroine table from the roster; row 0 stays empty.
void FillHeroineTable();

// The heroine's display name, or "" for an id outside 1..8.
const char* HeroineName(int heroine);
