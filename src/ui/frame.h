// The frame pattern every scene repeats: draw into the off-screen picture, show it, read input.
#pragma once

// The 640 x 480 render target every scene draws into; made once at start-up.
extern int offscreenTarget;

// Runs at the start of every ShowFrame, when the last frame's rules are done: the game hands in its
// invariant check at start-up. None until then.
using AfterFrameCheck = void (*)();
void SetAfterFrameCheck(AfterFrameCheck check);

// True while the scene's frame loop may run another frame: the window is open and nobody asked to quit.
bool FrameLoopMayContinue();
// Selects the off-screen picture and clears it to black.
void BeginFrame();
// Shows the off-screen picture: back buffer, stretch, present, pump the messages once more.
void ShowFrame();
