// Hives and spawners: while near the camera they put a trooper beside themselves once per spawn
// period. A spawner worn below 10000 hit points is knocked down for a while and comes back whole.
#pragma once

namespace SpawnerState {
constexpr int Active = 1;
constexpr int Down = 2;
}  // namespace SpawnerState

// Below this a standing spawner is knocked down.
constexpr int kSpawnerDownHitPoints = 10000;
// Frames a knocked-down spawner stays down, counted from the frame it fell.
constexpr int kSpawnerDownFrames = 900;
// How far from a generator's centre its troopers appear.
constexpr int kHiveSpawnOffsetX = 80;
constexpr int kHiveSpawnOffsetY = 80;
constexpr int kSpawnerSpawnOffsetX = 40;
constexpr int kSpawnerSpawnOffsetY = 50;
constexpr int kSpawnTries = 10;

// Frames between two spawns of a generator: shorter on later stages and harder difficulties.
int GeneratorSpawnPeriod();

// Up to ten tries at a random side of (x, y): below, left, above or right, offsetY or offsetX
// away. The first point clear of every wall and of every enemy slot's sprite box (with a margin
// for the trooper) gets a trooper.
void SpawnTrooperNear(int x, int y, int offsetX, int offsetY);

// One step of the hive or spawner in the slot.
void UpdateHive(int slot);
void UpdateSpawner(int slot);
