// The ending scene: back to the title.
#include "app/run_state.h"
#include "app/scene_machine.h"

void RunEndingScene() { run.scene = SceneId::Title; }
