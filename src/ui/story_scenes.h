// The story scenes: scripted runs of dialogue boxes with their music and the scene that follows.
#pragma once

// Before stage 1's first frame; the stage then picks its own music.
void PlayOpeningScene();
// When the stage clock runs out: one of two ways, drawn once with rand(); then the title.
void PlayTimeOverScene();
// After stage 7: the story, the staff pages and a closing line for the difficulty; then the title.
void PlayEndingScene();
