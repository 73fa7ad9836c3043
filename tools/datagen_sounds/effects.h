// The four sound effects of Data02. Each is short, starts and ends at zero, and is normalised to
// the same peak so that the game's per-effect volumes set the balance.
#pragma once

#include "synth.h"

// "Shot01": one gatling round. Played up to 20 times a second, so it is very short (0.09 s).
SampleBuffer MakeShotSound();
// "Hit01": a round striking an enemy; a dry metallic tick.
SampleBuffer MakeHitSound();
// "Exp04": an enemy bullet hits the heroine; a crunchy low thud (about 0.3 s).
SampleBuffer MakeHeroineHitSound();
// "Exp01": an enemy or generator blows up; a rumbling noise burst (about 0.9 s).
SampleBuffer MakeExplosionSound();
