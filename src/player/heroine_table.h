// The eight heroines: what each brings to the party. Row 0 stays all zero, so an empty party
// slot reads as a heroine with 0 hit points.
#pragma once

constexpr int kHeroineCount = 8;

struct HeroineRow {
  int hitPoints = 0;
  double walkSpeed = 0.0;
  int faceSlot = 0;
  int spriteBase = 0;
  int mainWeapon = 0;
  int specialWeapon = 0;
  int specialCost = 0;
  int gaugeRegen = 0;
};

extern HeroineRow heroineTable[kHeroineCount + 1];
