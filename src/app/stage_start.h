// Setting a stage up before its first frame: the roster, the party, the pools, the map and its
// objects, the walls and the music.
#pragma once

// The music track of a stage: 6 for stages 1 and 2, 1 for 3 and 4, 4 for 5 to 7.
int StageMusic(int stage);

void StartStage();
