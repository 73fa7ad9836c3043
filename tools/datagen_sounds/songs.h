// The five music tracks of Data03, each written out in its own file.
#pragma once

#include "song.h"

extern const Song kTitleSong;        // title screen: bright
extern const Song kEarlyStagesSong;  // stages 1 and 2: upbeat
extern const Song kMiddleStagesSong; // stages 3 and 4: tense
extern const Song kLateStagesSong;   // stages 5 to 7: eerie
extern const Song kStorySong;        // opening, time-over and ending scenes: light-hearted
