// The ending scene of the scene machine: the ending story, then the title.
#include "app/scene_machine.h"
#include "ui/story_scenes.h"

void RunEndingScene() { PlayEndingScene(); }
