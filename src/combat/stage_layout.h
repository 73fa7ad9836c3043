// The seven stage recipes: which map a stage loads, where the heroine and the camera start, and
// which generators, locks, gates and the core stand where, in the order they are placed.
#pragma once

#include <span>

struct Placement {
  int x;  // world pixels, the object's centre
  int y;
  int type;
  int role;
  int group;
};

struct StageRecipe {
  int mapNumber;
  int startX;
  int startY;
  std::span<const Placement> placements;
};

constexpr int kStageCount = 7;

// The recipe of stage 1..7, or nullptr for any other value.
const StageRecipe* FindStageRecipe(int stage);

// Loads the stage's map, puts the heroine and the camera on its start point and places its
// objects in list order. Any stage outside 1..7 does nothing.
void LoadStageLayout(int stage);

// The map's object layer: every non-zero cell v places an enemy of type 100 + v centred at
// (32x + 64, 32y + 64), column by column. Only a continue does this.
void PlaceMapObjects();
