// The modal dialogue box of the story scenes: a window with a face and four rows of text that waits
// for the player.
#pragma once

#include "ui/dialogue_rows.h"

// The box on screen (the frame trace reads it while the screen is the dialogue).
struct DialogueBox {
  int faceSlot = 0;  // 0: no face
  DialogueRows rows;
};

extern DialogueBox dialogueBox;

// Shows one box over black and returns once the player dismisses it, or at once when the window is
// closed or a quit was requested. A text given as bytes alone is Shift-JIS.
void ShowDialogue(const char* text, int faceSlot);
void ShowDialogue(DialogueText text, int faceSlot);
// The same box over the full-screen flash picture.
void ShowDialogueOnFlash(const char* text, int faceSlot);
void ShowDialogueOnFlash(DialogueText text, int faceSlot);

// The box's input rules for one frame of held buttons: a fresh Fire press or a held Lock dismisses
// it (Lock needs no edge, so holding it runs through a scene); Escape asks the program to quit.
// True when the box is dismissed.
bool DialogueInputDismisses();
