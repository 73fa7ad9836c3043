/*
 * Copies the roster into the heroine table by each row's own id, and gives names by position in
 * the roster.
 */
#include "player/roster.h"

void FillHeroineTable() {
  for (const RosterRow& row : kRoster) {
    HeroineRow& target = heroineTable[row.heroine];
    target.hitPoints = row.hitPoints;
    target.walkSpeed = row.walkSpeed;
    target.faceSlot = row.faceSlot;
    target.spriteBase = row.spriteBase;
    target.mainWeapon = row.mainWeapon;
    target.specialWeapon = row.specialWeapon;
    target.specialCost = row.specialCost;
    target.gaugeRegen = row.gaugeRegen;
  }
}

const char* HeroineName(int heroine) {
  if (heroine < 1 || heroine > kHeroineCount) return "";
  // This relies on the roster listing ids 1..8 in order: id 1 reads kRoster[0].
  return kRoster[heroine - 1].name;
}
