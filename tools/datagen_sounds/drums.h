// The drum kit, made of noise and falling tones like an old sound chip's noise channel.
#pragma once

#include "noise_source.h"
#include "synth.h"

// True for the letters a drum pattern may use: K kick, S snare, H closed hat, O open hat,
// C crash, T tom.
bool IsDrumLetter(char letter);

// Adds one hit at sample `start`. The hit never sounds at or past `limit`: a hit that would ring
// longer is faded out to zero just before it.
void AddDrumHit(char letter, SampleBuffer& out, int start, int limit, double level, NoiseSource& noise);
