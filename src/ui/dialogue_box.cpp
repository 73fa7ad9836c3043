/*
 * Runs the modal dialogue box. RunDialogueBox splits the text into dialogueBox's rows and switches
 * the current screen to the dialogue. It then loops, drawing a frame, reading input and applying
 * DialogueInputDismisses, until the box is dismissed or the frame loop must stop, and finally
 * restores the screen it found. The four public entry points differ only in the text's encoding
 * and in whether the flash picture is drawn underneath.
 */
#include "ui/dialogue_box.h"

#include "app/state/run_state.h"
#include "app/state/screen.h"
#include "assets/draw_slot.h"
#include "assets/game_font.h"
#include "input/input_state.h"
#include "platform/platform.h"
#include "ui/frame.h"

DialogueBox dialogueBox;

namespace {

constexpr int kWindowSlot = 22;
constexpr int kFlashSlot = 351;
constexpr int kWindowX = 80;
constexpr int kWindowY = 176;
constexpr int kFaceX = 104;
constexpr int kFaceY = 200;
constexpr int kTextX = 200;
constexpr int kFirstRowY = 200;
constexpr int kRowSpacing = 20;
constexpr int kFontSize = 16;


void DrawDialogueFrame(bool onFlash) {
  BeginFrame();
  // worldView is 0 only while the box is drawn, and is set back to 1 before the frame is shown.
  run.worldView = 0;
  if (onFlash) DrawSlotStretched(0, 0, 640, 480, 1, kFlashSlot);
  DrawSlot(kWindowX, kWindowY, kWindowSlot);
  DrawSlot(kFaceX, kFaceY, dialogueBox.faceSlot);
  SelectGameFont(kFontSize, 0, 2);
  const unsigned int white = MakeColor(255, 255, 255);
  const bool utf8 = dialogueBox.rows.encoding == TextEncoding::Utf8;
  // Each row sits 20 pixels below the last, so the rows land at y 200, 220, 240 and 260.
  for (int row = 0; row < kDialogueRowCount; ++row) {
    const int y = kFirstRowY + kRowSpacing * row;
    if (utf8) {
      DrawTextUtf8(kTextX, y, dialogueBox.rows.row[row], white, 0);
    } else {
      DrawText(kTextX, y, dialogueBox.rows.row[row], white, 0);
    }
  }
  run.worldView = 1;
  ShowFrame();
}

void RunDialogueBox(DialogueText text, int faceSlot, bool onFlash) {
  SplitDialogueText(text.bytes, dialogueBox.rows, text.encoding);
  dialogueBox.faceSlot = faceSlot;
  const int screenBefore = currentScreen;
  currentScreen = Screen::Dialogue;
  // A press still held from the box before does not dismiss this one.
  input.latch[Button::Fire] = 1;
  bool dismissed = false;
  while (!dismissed && FrameLoopMayContinue()) {
    DrawDialogueFrame(onFlash);
    ReadInput();
    dismissed = DialogueInputDismisses();
  }
  // The screen is restored even when the loop ended because the frame loop may not continue.
  currentScreen = screenBefore;
}

}  // namespace

bool DialogueInputDismisses() {
  bool dismissed = TakePress(Button::Fire);
  if (input.held[Button::Lock] == 1) {
    dismissed = true;
  } else {
    // While Lock is not held, its latch is cleared each frame.
    input.latch[Button::Lock] = 0;
  }
  if (input.held[Button::Escape] == 1) {
    run.scene = SceneId::Quit;
    run.quitRequested = 1;
  }
  return dismissed;
}

void ShowDialogue(const char* text, int faceSlot) { RunDialogueBox({text, TextEncoding::ShiftJis}, faceSlot, false); }

void ShowDialogue(DialogueText text, int faceSlot) { RunDialogueBox(text, faceSlot, false); }

void ShowDialogueOnFlash(const char* text, int faceSlot) {
  RunDialogueBox({text, TextEncoding::ShiftJis}, faceSlot, true);
}

void ShowDialogueOnFlash(DialogueText text, int faceSlot) { RunDialogueBox(text, faceSlot, true); }
