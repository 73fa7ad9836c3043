/*
 * The single enemy pool, shared by creation, updates, drawing and removal.
 */
#include "combat/enemy.h"

EnemyPool enemies;
