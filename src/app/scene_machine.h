// One loop that runs one scene function at a time until the player leaves.
#pragma once

// Runs the scene that `run.scene` names once; an unknown scene does nothing.
void DispatchScene();
// Loops until the window closes, quitRequested is set or the scene becomes Quit.
void RunSceneMachine();

// The scene functions (each runs its own frame loop and returns after changing the scene).
void RunTitleScreen();
void RunStageScene();
void RunEndingScene();
