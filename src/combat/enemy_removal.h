// Sweeping the map clean when the stage is cleared.
#pragma once

// Removes every enemy, each with its death sound and death effect; no experience, no group or
// role rules.
void DestroyAllEnemies();
