// One loop that runs one scene function at a time until the player leaves. Each scene runs its own
// frame loop and returns after changing the scene; each is declared where it is defined.
#pragma once

// Runs the scene that `run.scene` names once; an unknown scene does nothing.
void DispatchScene();
// Loops until the window closes, quitRequested is set or the scene becomes Quit.
void RunSceneMachine();
