// Turns a written song into samples: reads the patterns, lays the notes of every channel end to
// end over the loop, and mixes the channels. Every note and drum hit ends at or before the loop's
// end, at zero level, so the last sample joins the first without a click.
#pragma once

#include <string>

#include "song.h"
#include "synth.h"

// Checks the song's patterns. Returns an empty string, or what is wrong ("section B, bass: ...").
std::string CheckSong(const Song& song);

// The whole loop, normalised. Call CheckSong first; a bad song renders whatever it can read.
SampleBuffer RenderSong(const Song& song);

// Length of the loop in seconds.
double SongLength(const Song& song);
