#include "ui/options_screen.h"

#include <algorithm>
#include <iterator>

#include "ui/frame.h"
#include "app/state/run_state.h"
#include "app/state/screen.h"
#include "assets/volume_levels.h"
#include "input/input_state.h"
#include "input/key_bindings.h"
#include "input/options_key.h"
#include "platform/platform.h"
#include "ui/settings.h"
#include "ui/settings_file.h"
#include "ui/story_language.h"

OptionsScreen optionsScreen;
int optionsBackdropPicture = 0;

namespace {

constexpr OptionsRow kOptionsRows[] = {
    {"MUSIC VOLUME", OptionsRowKind::MusicVolume, -1},
    {"SOUND VOLUME", OptionsRowKind::SoundVolume, -1},
    {"DISPLAY", OptionsRowKind::Display, -1},
    {"SCALING", OptionsRowKind::Scaling, -1},
    {"FIRE", OptionsRowKind::Key, BoundAction::Fire},
    {"LOCK", OptionsRowKind::Key, BoundAction::Lock},
    {"SPECIAL", OptionsRowKind::Key, BoundAction::Special},
    {"SWITCH", OptionsRowKind::Key, BoundAction::Switch},
    {"PAUSE", OptionsRowKind::Key, BoundAction::Pause},
    {"UP", OptionsRowKind::Key, BoundAction::Up},
    {"DOWN", OptionsRowKind::Key, BoundAction::Down},
    {"LEFT", OptionsRowKind::Key, BoundAction::Left},
    {"RIGHT", OptionsRowKind::Key, BoundAction::Right},
    {"RESET TO DEFAULTS", OptionsRowKind::ResetKeys, -1},
    {"LANGUAGE", OptionsRowKind::Language, -1},
    {"CONTROLS", OptionsRowKind::Controls, -1},
    {"BACK", OptionsRowKind::Back, -1},
};

constexpr int kBlinkPeriod = 60;

const OptionsRow& CursorRow(const OptionsScreen& screen) { return kOptionsRows[screen.row - 1]; }

// Every button still held must be let go before it acts again.
void LatchHeldButtons() {
  for (int button = 0; button < Button::Count; ++button) input.latch[button] = input.held[button];
}

// The screen below gets its latches back as they were, so it goes on exactly where it stood; a
// button still held from this screen must be let go first.
void RestoreLatches(const int (&saved)[Button::Count]) {
  for (int button = 0; button < Button::Count; ++button) {
    input.latch[button] = saved[button] == 1 || input.held[button] == 1 ? 1 : 0;
  }
}

void StepVolume(int& volume, int step) {
  volume = std::clamp(volume + step, 0, kLoudestVolumeLevel);
  SetVolumeLevels(settings.musicVolume, settings.soundVolume);
}

// Left, Right, and Fire on the rows that hold a choice: the next or the previous one.
void ChangeValue(const OptionsRow& row, int step) {
  switch (row.kind) {
    case OptionsRowKind::MusicVolume: StepVolume(settings.musicVolume, step); break;
    case OptionsRowKind::SoundVolume: StepVolume(settings.soundVolume, step); break;
    case OptionsRowKind::Display: {
      const int count = DisplayChoiceCount();
      ChooseDisplay((CurrentDisplayChoice() + step + count) % count);
      break;
    }
    case OptionsRowKind::Scaling:
      settings.fillScaling = settings.fillScaling == 0 ? 1 : 0;
      SetPictureScaling(settings.fillScaling);
      break;
    case OptionsRowKind::Language: StepStoryLanguage(step); break;
    default: break;
  }
}

void Choose(OptionsScreen& screen) {
  const OptionsRow& row = CursorRow(screen);
  switch (row.kind) {
    case OptionsRowKind::Key:
      screen.capturing = 1;
      screen.blink = 0;
      break;
    case OptionsRowKind::ResetKeys:
      settings.keys = DefaultKeyBindings();
      ApplyKeyBindings(settings.keys);
      break;
    case OptionsRowKind::Controls: screen.page = OptionsPage::Controls; break;
    case OptionsRowKind::Back: screen.done = 1; break;
    case OptionsRowKind::Display:
    case OptionsRowKind::Scaling:
    case OptionsRowKind::Language: ChangeValue(row, 1); break;
    default: break;
  }
}

// While a key row waits: the first key that goes down is the action's, unless it keeps a job of
// its own. Escape, F1 and the pad's back button give up waiting.
void HandleCapture(OptionsScreen& screen, const OptionsFrameKeys& keys) {
  if (keys.pressedLabel != 0 && KeyCanBeBound(keys.pressedLabel)) {
    BindKey(settings.keys, CursorRow(screen).action, keys.pressedLabel);
    ApplyKeyBindings(settings.keys);
    screen.capturing = 0;
    // The key just chosen is held, and may now be an action's: it acts only once pressed again.
    for (int& latch : input.latch) latch = 1;
    return;
  }
  if (TakePress(Button::Escape) || keys.optionsKey || (keys.pressedLabel == 0 && TakePress(Button::Lock))) {
    screen.capturing = 0;
  }
}

void HandleControlsPage(OptionsScreen& screen, const OptionsFrameKeys& keys) {
  if (keys.optionsKey) screen.done = 1;
  const bool fire = TakePress(Button::Fire);
  const bool lock = TakePress(Button::Lock);
  if (fire || lock) screen.page = OptionsPage::Options;
}

void HandleOptionsPage(OptionsScreen& screen, const OptionsFrameKeys& keys) {
  if (keys.optionsKey) screen.done = 1;
  if (TakePress(Button::Fire)) Choose(screen);
  if (TakePress(Button::Lock)) screen.done = 1;
  if (TakePress(Button::Right)) ChangeValue(CursorRow(screen), 1);
  if (TakePress(Button::Left)) ChangeValue(CursorRow(screen), -1);
  const int rowCount = static_cast<int>(std::size(kOptionsRows));
  if (TakePress(Button::Down)) screen.row = screen.row % rowCount + 1;
  if (TakePress(Button::Up)) screen.row = (screen.row + rowCount - 2) % rowCount + 1;
}

}  // namespace

std::span<const OptionsRow> OptionsRows() { return kOptionsRows; }

void PrepareOptionsBackdrop() {
  if (optionsBackdropPicture == 0) optionsBackdropPicture = CreateRenderTarget(640, 480, 0);
}

int DisplayChoiceCount() { return LargestFittingWindowScale() + 1; }

// A window larger than the screen holds opens as the largest that fits, and shows as that.
int CurrentDisplayChoice() {
  if (settings.fullscreen != 0) return DisplayChoiceCount() - 1;
  return std::min(settings.windowScale, LargestFittingWindowScale()) - 1;
}

void ChooseDisplay(int choice) {
  if (choice == DisplayChoiceCount() - 1) {
    settings.fullscreen = 1;
  } else {
    settings.fullscreen = 0;
    settings.windowScale = std::clamp(choice + 1, 1, kLargestWindowScaleSetting);
  }
  ApplyDisplaySettings(settings);
}

void StepStoryLanguage(int step) {
  const std::vector<StoryLanguage> languages = StoryLanguages();
  const int count = static_cast<int>(languages.size());
  int current = 0;
  while (current < count && languages[current].code != CurrentStoryLanguage()) ++current;
  const std::string_view next = languages[(current % count + step % count + count) % count].code;
  SetStoryLanguage(next);
  settings.language = std::string(next);
}

void HandleOptionsInput(OptionsScreen& screen, const OptionsFrameKeys& keys) {
  if (screen.capturing == 1) {
    HandleCapture(screen, keys);
  } else {
    if (screen.page == OptionsPage::Controls) {
      HandleControlsPage(screen, keys);
    } else {
      HandleOptionsPage(screen, keys);
    }
    // Escape leaves the game from here as from every screen.
    if (TakePress(Button::Escape)) {
      run.scene = SceneId::Quit;
      run.quitRequested = 1;
      screen.done = 1;
    }
  }
  screen.blink = (screen.blink + 1) % kBlinkPeriod;
  SetKeyChoiceWanted(screen.capturing);
}

void RunOptionsScreen(int backdrop) {
  const int screenBefore = currentScreen;
  const int worldViewBefore = run.worldView;
  if (backdrop == OptionsBackdrop::Stage && optionsBackdropPicture != 0 && DrawsPixels() == 1) {
    // The stage as it stood, drawn behind the panel until the screen closes.
    SelectRenderTarget(optionsBackdropPicture);
    SetBlendMode(0, 255);
    DrawImage(0, 0, offscreenTarget, 0);
  }
  currentScreen = Screen::Options;
  run.worldView = 0;
  int savedLatches[Button::Count];
  std::copy(std::begin(input.latch), std::end(input.latch), savedLatches);
  LatchHeldButtons();
  optionsScreen = OptionsScreen{};
  while (optionsScreen.done == 0 && FrameLoopMayContinue()) {
    BeginFrame();
    DrawOptionsFrame(optionsScreen, backdrop);
    ShowFrame();
    ReadInput();
    HandleOptionsInput(optionsScreen, {PressedKeyLabel(), TakeOptionsKeyPress()});
  }
  SetKeyChoiceWanted(0);
  SaveSettingsFile();
  RestoreLatches(savedLatches);
  ArmOptionsKeyLatch();
  currentScreen = screenBefore;
  run.worldView = worldViewBefore;
}
