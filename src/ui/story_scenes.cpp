#include "ui/story_scenes.h"

#include <cstdlib>
#include <span>

#include "app/state/run_state.h"
#include "assets/sound_table.h"
#include "ui/dialogue_box.h"
#include "ui/story_language.h"
#include "ui/story_script.h"

namespace {

// Each box is told in the language of the moment it opens.
void ShowBoxes(std::span<const StoryBox> boxes) {
  for (const StoryBox& box : boxes) ShowDialogue(StoryText(box.text), box.faceSlot);
}

void ShowBoxesOnFlash(std::span<const StoryBox> boxes) {
  for (const StoryBox& box : boxes) ShowDialogueOnFlash(StoryText(box.text), box.faceSlot);
}

}  // namespace

void PlayOpeningScene() {
  PlayMusic(MusicId::Story);
  ShowBoxes(OpeningScript());
}

void PlayTimeOverScene() {
  const int way = std::rand() % 2;
  PlayMusic(MusicId::Story);
  ShowBoxesOnFlash(way == 1 ? TimeOverBlindingScript() : TimeOverShortScript());
  ShowBoxes(GameOverScript());
  run.scene = SceneId::Title;
}

void PlayEndingScene() {
  PlayMusic(MusicId::Story);
  ShowBoxes(EndingScript());
  // The title follows, but only once the staff have been thanked.
  run.scene = SceneId::Title;
  ShowBoxes(StaffRollScript());
  if (const StoryBox* closing = EndingClosingBox(run.difficulty)) {
    ShowDialogue(StoryText(closing->text), closing->faceSlot);
  }
}
