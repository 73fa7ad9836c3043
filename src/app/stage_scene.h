// The stage scene's frame, split into the steps it runs in this order: draw, advance (the world
// step unless an overlay is open, then the rules that run every frame), read input, act on it.
#pragma once

// The stage scene: starts the stage, then runs its frames until it ends or the window closes.
void RunStageScene();

// The whole frame into the off-screen picture, shown on screen.
void DrawStageFrame();

// The world step while no overlay is open, then the per-frame rules: the velocity reset, the clear
// countdown and its sweep, the knock-out delay, the 300-frame cycle and the menu row limits.
void AdvanceStageFrame();

// One input branch: the pause menu, the continue prompt, or play (not while a knock-out is
// pending); then Escape leaves the game.
void HandleStageInput();
