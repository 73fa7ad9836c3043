// The title scene: the title picture over its tiled background. Fire starts a game at the first
// difficulty; Escape leaves.
#include "app/frame.h"
#include "app/run_state.h"
#include "app/scene_machine.h"
#include "app/screen.h"
#include "assets/draw_slot.h"
#include "assets/sound_table.h"
#include "input/input_state.h"

void RunTitleScene() {
  currentScreen = Screen::Title;
  run.worldView = 0;
  PlayMusic(MusicId::Title);
  input.latch[Button::Fire] = 1;  // a press that started on another screen does not start a game
  while (FrameLoopMayContinue()) {
    BeginFrame();
    for (int y = 0; y < 480; y += 256) {
      for (int x = 0; x < 640; x += 256) DrawSlot(x, y, 3);
    }
    DrawSlot(0, 0, 2);
    ShowFrame();
    ReadInput();
    if (input.held[Button::Escape] == 1) {
      run.scene = SceneId::Quit;
      return;
    }
    if (input.held[Button::Fire] == 1 && input.latch[Button::Fire] == 0) {
      input.latch[Button::Fire] = 1;
      run.difficulty = 1;
      ResetRun(ResetMode::NewGame);
      run.scene = SceneId::Stage;
      return;
    }
    if (input.held[Button::Fire] == 0) input.latch[Button::Fire] = 0;
  }
}
