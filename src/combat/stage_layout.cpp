/*
 * Turns a stage number into a running layout: each stage's recipe gives a map number, a start
 * point and a span of placements. Loading a stage loads that map, puts the heroine and the camera
 * on the start point, and hands each placement to PlaceEnemy in table order. FindStageRecipe is
 * the single index into the recipes and accepts only 1..7, so LoadStageLayout does nothing for any
 * other value. PlaceMapObjects is a separate pass that turns every non-zero cell of the loaded
 * map's object layer into a group 0 enemy.
 */
#include "combat/stage_layout.h"

#include <climits>

#include "app/state/run_state.h"
#include "combat/enemy.h"
#include "combat/enemy_create.h"
#include "player/player.h"
#include "world/map_file.h"

namespace {

// Short aliases of the enemy types and roles, used by the placement rows below. In every table, a
// key tower with role GateKey shares a group number from 101 up with exactly one gate. Each hive
// is the Leader of a group from 1 up, group 0 spawners belong to no hive, and the core is the lone
// Goal in group 999.
constexpr int kHive = EnemyType::Hive;
constexpr int kSpawner = EnemyType::Spawner;
constexpr int kKeyTower = EnemyType::KeyTower;
constexpr int kGate = EnemyType::Gate;
constexpr int kCore = EnemyType::Core;
constexpr int kMember = EnemyRole::Member;
constexpr int kLeader = EnemyRole::Leader;
constexpr int kGateKey = EnemyRole::GateKey;
constexpr int kGoal = EnemyRole::Goal;
constexpr int kObjectTypeBase = 100;  // an object cell v is the enemy type 100 + v

// Group 8 of stage 1 has no hive: its two spawners stand alone. Stage 2 lists a spawner of
// group 4 on top of its hive and stage 5 lists one point of group 1 twice; those placements
// are refused when they are made, and the stages play without them.
//
// Generators work only while they are in view (400 px beside the camera, 500 above or below).
// On stages 5 to 7 the spawners stand outside that box around the start point, as stage 1's do
// nearly, so that a party that has just arrived gets a moment to look around before the first
// troopers come; the hives stand where they must.

constexpr Placement kStage1Placements[] = {
    //  x     y     type       role      group
    { 1280,  1536, kHive,     kLeader,    1},
    { 1264,  1624, kSpawner,  kMember,    1},
    { 1424,  1560, kSpawner,  kMember,    1},
    { 1920,  1568, kHive,     kLeader,    2},
    { 1712,  1496, kSpawner,  kMember,    2},
    { 1680,  1592, kSpawner,  kMember,    2},
    { 1696,  1248, kKeyTower, kGateKey, 101},
    { 1568,  1184, kGate,     kMember,  101},
    { 1472,   608, kHive,     kLeader,    3},
    { 1168,   824, kSpawner,  kMember,    3},
    { 1648,   632, kSpawner,  kMember,    3},
    { 2064,   792, kSpawner,  kMember,    3},
    { 2496,  1280, kHive,     kLeader,    4},
    { 2192,  1112, kSpawner,  kMember,    4},
    { 2224,  1592, kSpawner,  kMember,    4},
    { 2800,  1720, kSpawner,  kMember,    4},
    { 2656,  2176, kKeyTower, kGateKey, 102},
    { 3040,  1792, kGate,     kMember,  102},
    { 2496,  2080, kHive,     kLeader,    5},
    { 2448,  1880, kSpawner,  kMember,    5},
    { 2544,  1912, kSpawner,  kMember,    5},
    { 2848,  2080, kHive,     kLeader,    6},
    { 2864,  1912, kSpawner,  kMember,    6},
    { 2768,  1976, kSpawner,  kMember,    6},
    { 3616,  1472, kHive,     kLeader,    7},
    { 3344,  1976, kSpawner,  kMember,    7},
    { 3568,  2136, kSpawner,  kMember,    7},
    { 3376,  1400, kSpawner,  kMember,    7},
    { 3888,  1400, kSpawner,  kMember,    7},
    { 3440,  1144, kSpawner,  kMember,    7},
    { 3888,  1144, kSpawner,  kMember,    7},
    { 3472,   824, kSpawner,  kMember,    8},
    { 3856,   824, kSpawner,  kMember,    8},
    { 3648,   784, kCore,     kGoal,    999},
};

// Stage 2 starts at (2848, 2656). Its first hive, at (2688, 1760), is 160 px to the side but 896
// px above, beyond the 500 px reach, so group 1 stays out of view at arrival. Its eight spawners
// ring the hive unevenly: the corner ones are 192 px to either side and 128 px up or down, two are
// 192 px straight up and down, one is 320 px to the left and one 256 px to the right.
constexpr Placement kStage2Placements[] = {
    //  x     y     type       role      group
    { 2688,  1760, kHive,     kLeader,    1},
    { 2496,  1632, kSpawner,  kMember,    1},
    { 2880,  1632, kSpawner,  kMember,    1},
    { 2496,  1888, kSpawner,  kMember,    1},
    { 2880,  1888, kSpawner,  kMember,    1},
    { 2688,  1568, kSpawner,  kMember,    1},
    { 2688,  1952, kSpawner,  kMember,    1},
    { 2368,  1760, kSpawner,  kMember,    1},
    { 2944,  1760, kSpawner,  kMember,    1},
    { 1024,  1440, kKeyTower, kGateKey, 101},
    { 2272,  1376, kGate,     kMember,  101},
    {  864,  1568, kHive,     kLeader,    2},
    { 1056,  1632, kSpawner,  kMember,    2},
    {  736,  1408, kSpawner,  kMember,    2},
    { 2560,   960, kHive,     kLeader,    3},
    { 2400,  1040, kSpawner,  kMember,    3},
    { 2720,   880, kSpawner,  kMember,    3},
    { 2720,  1040, kSpawner,  kMember,    3},
    { 2016,   960, kHive,     kLeader,    4},
    { 2064,   952, kSpawner,  kMember,    4},
    { 1856,  1040, kSpawner,  kMember,    4},
    { 2176,   880, kSpawner,  kMember,    4},
    { 2016,   608, kHive,     kLeader,    5},
    { 1856,   528, kSpawner,  kMember,    5},
    { 2176,   528, kSpawner,  kMember,    5},
    { 1856,   688, kSpawner,  kMember,    5},
    { 2560,   608, kHive,     kLeader,    6},
    { 2400,   528, kSpawner,  kMember,    6},
    { 2720,   528, kSpawner,  kMember,    6},
    { 2400,   688, kSpawner,  kMember,    6},
    { 2720,   688, kSpawner,  kMember,    6},
    { 2784,   800, kSpawner,  kMember,    6},
    {  896,   672, kHive,     kLeader,    7},
    {  768,   800, kSpawner,  kMember,    7},
    {  768,   448, kSpawner,  kMember,    7},
    { 1120,   672, kHive,     kLeader,    8},
    { 1248,   800, kSpawner,  kMember,    8},
    { 1248,   448, kSpawner,  kMember,    8},
    {  992,   464, kCore,     kGoal,    999},
};

// Stage 3 starts at (3264, 1600). Hive 2, at (3488, 960), is 224 px aside but 640 px above, so it
// is out of reach at arrival. The six group 0 spawners are free ones, listed between hive 3 and
// the first key tower. Group 4's hive, at x 1504, has three spawners 288 px to its right at x 1792
// and three 576 px to its left at x 928.
constexpr Placement kStage3Placements[] = {
    //  x     y     type       role      group
    { 3968,  1248, kHive,     kLeader,    1},
    { 3808,  1120, kSpawner,  kMember,    1},
    { 4128,  1120, kSpawner,  kMember,    1},
    { 3808,  1376, kSpawner,  kMember,    1},
    { 4128,  1376, kSpawner,  kMember,    1},
    { 3968,  1088, kSpawner,  kMember,    1},
    { 3968,  1440, kSpawner,  kMember,    1},
    { 3808,  1248, kSpawner,  kMember,    1},
    { 4128,  1248, kSpawner,  kMember,    1},
    { 3488,   960, kHive,     kLeader,    2},
    { 3328,   880, kSpawner,  kMember,    2},
    { 3648,   880, kSpawner,  kMember,    2},
    { 3328,  1040, kSpawner,  kMember,    2},
    { 3648,  1040, kSpawner,  kMember,    2},
    { 2432,   960, kHive,     kLeader,    3},
    { 2240,   704, kSpawner,  kMember,    0},
    { 2784,   800, kSpawner,  kMember,    0},
    { 2592,   480, kSpawner,  kMember,    0},
    {  928,  1024, kSpawner,  kMember,    0},
    { 2464,  2624, kSpawner,  kMember,    0},
    { 2912,  2624, kSpawner,  kMember,    0},
    { 3584,  1152, kKeyTower, kGateKey, 101},
    { 2656,  2176, kGate,     kMember,  101},
    { 2016,   512, kKeyTower, kGateKey, 102},
    { 1376,  1184, kGate,     kMember,  102},
    { 1504,  1248, kHive,     kLeader,    4},
    { 1792,  1184, kSpawner,  kMember,    4},
    { 1792,  1344, kSpawner,  kMember,    4},
    { 1792,  1504, kSpawner,  kMember,    4},
    {  928,  1344, kSpawner,  kMember,    4},
    {  928,  1472, kSpawner,  kMember,    4},
    {  928,  1600, kSpawner,  kMember,    4},
    { 1120,  1120, kKeyTower, kGateKey, 103},
    { 1152,  2656, kGate,     kMember,  103},
    {  960,  2464, kHive,     kLeader,    5},
    {  800,  2304, kSpawner,  kMember,    5},
    { 1120,  2304, kSpawner,  kMember,    5},
    {  800,  2560, kSpawner,  kMember,    5},
    { 1248,  2464, kSpawner,  kMember,    5},
    {  896,  3200, kHive,     kLeader,    6},
    {  768,  3040, kSpawner,  kMember,    6},
    { 1056,  3040, kSpawner,  kMember,    6},
    { 1056,  3360, kSpawner,  kMember,    6},
    {  768,  3360, kSpawner,  kMember,    6},
    { 1760,  2784, kKeyTower, kGateKey, 104},
    { 2144,  2688, kGate,     kMember,  104},
    { 2656,  2032, kCore,     kGoal,    999},
};

// Stage 4 starts at (1568, 3552). Hive 1, at (1248, 3040), is 320 px to the side, inside the 400
// px reach, but 512 px above, just past the 500 px one. The six spawners on row y 1144 each carry
// a different group from 1 to 6, yet hives 1 to 5 stand at least 840 px below that row; only group
// 6's hive, at y 1248, is near it. Both gates stand at x 1600, one above the other, between that
// row and the core at y 752.
constexpr Placement kStage4Placements[] = {
    //  x     y     type       role      group
    { 1248,  3040, kHive,     kLeader,    1},
    { 1056,  2912, kSpawner,  kMember,    1},
    { 1440,  2912, kSpawner,  kMember,    1},
    { 1056,  3200, kSpawner,  kMember,    1},
    { 1856,  2784, kHive,     kLeader,    2},
    { 1696,  2656, kSpawner,  kMember,    2},
    { 2048,  2656, kSpawner,  kMember,    2},
    { 2016,  2944, kSpawner,  kMember,    2},
    { 1600,  2432, kHive,     kLeader,    3},
    { 1440,  2304, kSpawner,  kMember,    3},
    { 1760,  2304, kSpawner,  kMember,    3},
    { 1440,  2528, kSpawner,  kMember,    3},
    { 1760,  2528, kSpawner,  kMember,    3},
    { 1472,  1984, kHive,     kLeader,    4},
    { 1280,  1856, kSpawner,  kMember,    4},
    { 1280,  2080, kSpawner,  kMember,    4},
    { 1472,  1800, kSpawner,  kMember,    4},
    { 1728,  1984, kHive,     kLeader,    5},
    { 1920,  1856, kSpawner,  kMember,    5},
    { 1920,  2080, kSpawner,  kMember,    5},
    { 1728,  1800, kSpawner,  kMember,    5},
    { 1600,  1248, kHive,     kLeader,    6},
    { 1376,  1312, kSpawner,  kMember,    6},
    { 1824,  1312, kSpawner,  kMember,    6},
    { 1376,  1472, kSpawner,  kMember,    6},
    { 1824,  1472, kSpawner,  kMember,    6},
    { 1136,  1144, kSpawner,  kMember,    1},
    { 1200,  1144, kSpawner,  kMember,    2},
    { 1264,  1144, kSpawner,  kMember,    3},
    { 1808,  1144, kSpawner,  kMember,    4},
    { 1872,  1144, kSpawner,  kMember,    5},
    { 1936,  1144, kSpawner,  kMember,    6},
    { 1280,   992, kKeyTower, kGateKey, 101},
    { 1600,  1024, kGate,     kMember,  101},
    { 1920,   992, kKeyTower, kGateKey, 102},
    { 1600,   960, kGate,     kMember,  102},
    { 1344,  2208, kSpawner,  kMember,    0},
    { 1856,  2208, kSpawner,  kMember,    0},
    { 1600,   752, kCore,     kGoal,    999},
};

// Stage 5 starts at (2144, 2688). Its nearest spawners, (2592, 2784) and (1696, 2784), are each
// 448 px to the side, past the 400 px reach. Hive 1, at (3296, 2560), owns spawners across the map
// as well as its own ring. Besides four corners at 160 px aside and one 256 px below, it has
// members from x 2848 down to x 1488, which is 1808 px west of it.
constexpr Placement kStage5Placements[] = {
    //  x     y     type       role      group
    { 1120,  1376, kKeyTower, kGateKey, 101},
    { 2176,  2208, kGate,     kMember,  101},
    { 3296,  2560, kHive,     kLeader,    1},
    { 3136,  2432, kSpawner,  kMember,    1},
    { 3456,  2432, kSpawner,  kMember,    1},
    { 3136,  2720, kSpawner,  kMember,    1},
    { 3456,  2720, kSpawner,  kMember,    1},
    { 1488,  2488, kSpawner,  kMember,    1},
    { 1488,  2488, kSpawner,  kMember,    1},
    { 2848,  2560, kSpawner,  kMember,    1},
    { 2592,  2784, kSpawner,  kMember,    1},
    { 1696,  2784, kSpawner,  kMember,    1},
    { 3296,  2816, kSpawner,  kMember,    1},
    { 3488,  2112, kHive,     kLeader,    2},
    { 3328,  1984, kSpawner,  kMember,    2},
    { 3648,  1984, kSpawner,  kMember,    2},
    { 3328,  2240, kSpawner,  kMember,    2},
    { 3648,  2240, kSpawner,  kMember,    2},
    { 3488,  1952, kSpawner,  kMember,    2},
    { 3200,  2112, kSpawner,  kMember,    2},
    { 1120,  2272, kHive,     kLeader,    3},
    {  960,  2112, kSpawner,  kMember,    3},
    { 1280,  2112, kSpawner,  kMember,    3},
    {  960,  2432, kSpawner,  kMember,    3},
    { 1280,  2432, kSpawner,  kMember,    3},
    { 1120,  2624, kSpawner,  kMember,    3},
    { 1536,  1408, kHive,     kLeader,    4},
    { 1376,  1248, kSpawner,  kMember,    4},
    { 1696,  1248, kSpawner,  kMember,    4},
    { 1376,  1536, kSpawner,  kMember,    4},
    { 1696,  1536, kSpawner,  kMember,    4},
    { 2176,  1216, kHive,     kLeader,    5},
    { 2016,  1088, kSpawner,  kMember,    5},
    { 2336,  1088, kSpawner,  kMember,    5},
    { 2016,  1376, kSpawner,  kMember,    5},
    { 2336,  1376, kSpawner,  kMember,    5},
    { 2016,  1760, kSpawner,  kMember,    0},
    { 2336,  1760, kSpawner,  kMember,    0},
    { 1952,   704, kSpawner,  kMember,    0},
    { 2432,   704, kSpawner,  kMember,    0},
    { 2176,   400, kCore,     kGoal,    999},
};

// Stage 6 starts at (1568, 4064). Hive 1, at (1344, 3584), is 224 px aside and 480 px above,
// inside both reaches, so it is in view from the first frame. Its six spawners stand in a column
// at x 1120 from y 2304 to 2864, 112 px apart, at least 1200 px above the start. Group 2 repeats
// that column at x 2080. The four gates share x 1600 in two pairs 64 px apart, each gate listed
// right after its tower.
constexpr Placement kStage6Placements[] = {
    //  x     y     type       role      group
    { 1344,  3584, kHive,     kLeader,    1},
    { 1120,  2304, kSpawner,  kMember,    1},
    { 1120,  2416, kSpawner,  kMember,    1},
    { 1120,  2528, kSpawner,  kMember,    1},
    { 1120,  2640, kSpawner,  kMember,    1},
    { 1120,  2752, kSpawner,  kMember,    1},
    { 1120,  2864, kSpawner,  kMember,    1},
    { 1824,  3584, kHive,     kLeader,    2},
    { 2080,  2304, kSpawner,  kMember,    2},
    { 2080,  2416, kSpawner,  kMember,    2},
    { 2080,  2528, kSpawner,  kMember,    2},
    { 2080,  2640, kSpawner,  kMember,    2},
    { 2080,  2752, kSpawner,  kMember,    2},
    { 2080,  2864, kSpawner,  kMember,    2},
    { 1376,  3296, kKeyTower, kGateKey, 101},
    { 1600,  3168, kGate,     kMember,  101},
    { 1824,  3296, kKeyTower, kGateKey, 102},
    { 1600,  3104, kGate,     kMember,  102},
    { 1248,  2336, kKeyTower, kGateKey, 103},
    { 1600,  2208, kGate,     kMember,  103},
    { 1952,  2336, kKeyTower, kGateKey, 104},
    { 1600,  2144, kGate,     kMember,  104},
    { 1408,  2528, kHive,     kLeader,    3},
    { 1280,  1136, kSpawner,  kMember,    3},
    { 1408,  1136, kSpawner,  kMember,    3},
    { 1280,  1264, kSpawner,  kMember,    3},
    { 1408,  1264, kSpawner,  kMember,    3},
    { 1824,  2528, kHive,     kLeader,    4},
    { 1792,  1136, kSpawner,  kMember,    4},
    { 1920,  1136, kSpawner,  kMember,    4},
    { 1792,  1264, kSpawner,  kMember,    4},
    { 1920,  1264, kSpawner,  kMember,    4},
    { 1184,  1152, kSpawner,  kMember,    0},
    { 1184,  1312, kSpawner,  kMember,    0},
    { 1184,  1472, kSpawner,  kMember,    0},
    { 1184,  1632, kSpawner,  kMember,    0},
    { 1184,  1792, kSpawner,  kMember,    0},
    { 1440,  1984, kSpawner,  kMember,    0},
    { 2048,  1152, kSpawner,  kMember,    0},
    { 2048,  1312, kSpawner,  kMember,    0},
    { 2048,  1472, kSpawner,  kMember,    0},
    { 2048,  1632, kSpawner,  kMember,    0},
    { 2048,  1792, kSpawner,  kMember,    0},
    { 1760,  1984, kSpawner,  kMember,    0},
    { 1600,  1392, kCore,     kGoal,    999},
};

// Stage 7's free spawners never stay down. Eight of them used to ring the core and the way to it,
// so the last minute was spent knocking down spawners that got up again while troopers walled off
// the core. Six of them now hold the two side wings, the only ways from the start's half of the hall
// up to the hives, locks and core: the party fights through one wing and leaves its reserves
// behind. Two stand below the core room, so the last stretch is still a fight.
constexpr Placement kStage7Placements[] = {
    //  x     y     type       role      group
    { 1600,   720, kCore,     kGoal,    999},
    {  512,  1408, kSpawner,  kMember,    0},
    { 2720,  1408, kSpawner,  kMember,    0},
    {  512,  1728, kSpawner,  kMember,    0},
    { 2720,  1728, kSpawner,  kMember,    0},
    {  448,  1568, kSpawner,  kMember,    0},
    { 1472,  1056, kSpawner,  kMember,    0},
    { 1728,  1056, kSpawner,  kMember,    0},
    { 2784,  1568, kSpawner,  kMember,    0},
    { 1056,  1696, kSpawner,  kMember,    0},
    { 2144,  1696, kSpawner,  kMember,    0},
    { 1088,  1888, kSpawner,  kMember,    0},
    { 2112,  1888, kSpawner,  kMember,    0},
    { 1248,  1056, kHive,     kLeader,    1},
    { 1088,   928, kSpawner,  kMember,    1},
    { 1088,  1184, kSpawner,  kMember,    1},
    { 1120,  1248, kSpawner,  kMember,    1},
    { 1376,  1056, kSpawner,  kMember,    1},
    { 1952,  1056, kHive,     kLeader,    2},
    { 2112,   928, kSpawner,  kMember,    2},
    { 2112,  1184, kSpawner,  kMember,    2},
    { 2080,  1248, kSpawner,  kMember,    2},
    { 1824,  1056, kSpawner,  kMember,    2},
    { 1376,   896, kKeyTower, kGateKey, 101},
    { 1504,   832, kGate,     kMember,  101},
    { 1824,   896, kKeyTower, kGateKey, 102},
    { 1696,   832, kGate,     kMember,  102},
};

// Stage n sits at index n − 1, and every row loads map n + 1. Each placements span takes its
// length from its array, so adding a row to a stage's table needs no count changed here.
constexpr StageRecipe kStageRecipes[kStageCount] = {
    // map  start x  start y  placements
    {2, 928, 2080, kStage1Placements},
    {3, 2848, 2656, kStage2Placements},
    {4, 3264, 1600, kStage3Placements},
    {5, 1568, 3552, kStage4Placements},
    {6, 2144, 2688, kStage5Placements},
    {7, 1568, 4064, kStage6Placements},
    {8, 1568, 1600, kStage7Placements},
};

}  // namespace

// Stage 1 maps to index 0 and stage 7 to index 6. Zero, negative values and values from 8 up give
// nullptr.
const StageRecipe* FindStageRecipe(int stage) {
  if (stage < 1 || stage > kStageCount) return nullptr;
  return &kStageRecipes[stage - 1];
}

// Everything hangs on the recipe: with none, the map, the heroine, the camera and the enemies are
// all left as they were.
void LoadStageLayout(int stage) {
  const StageRecipe* recipe = FindStageRecipe(stage);
  if (recipe == nullptr) return;
  LoadMap(recipe->mapNumber);
  player.x = recipe->startX;
  player.y = recipe->startY;
  // Camera and heroine share the start point. When run.worldView is 1, DrawSpriteRotated shifts
  // sprites by camera − (320, 240), so her body point lands on screen point (320, 240).
  run.cameraX = recipe->startX;
  run.cameraY = recipe->startY;
  // Rows go to PlaceEnemy top to bottom with all five fields as written. Nothing is checked or
  // skipped here, so any refusal happens inside PlaceEnemy.
  for (const Placement& placement : recipe->placements) {
    PlaceEnemy(placement.x, placement.y, placement.type, placement.role, placement.group);
  }
}

// Walks the whole kLayerCells-square object layer with x as the outer loop.
void PlaceMapObjects() {
  for (int x = 0; x < kLayerCells; ++x) {
    for (int y = 0; y < kLayerCells; ++y) {
      const int object = ObjectLayer[x][y];
      // A damaged map can hold any value; near the top of the range 100 + v would overflow.
      if (object == 0 || object > INT_MAX - kObjectTypeBase) continue;
      // Cell (0, 0) centres at (64, 64) and cell (3, 5) at (160, 224). Map objects get role Member
      // and group 0, the same as the free spawners in the stage tables.
      PlaceEnemy(32.0 * x + 64.0, 32.0 * y + 64.0, object + kObjectTypeBase, EnemyRole::Member, 0);
    }
  }
}
