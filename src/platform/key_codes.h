// The DirectInput keyboard numbering the game's key codes use, and the SDL scancode of each key.
#pragma once

#include <SDL.h>

struct KeyCodeEntry {
  int keyCode;
  SDL_Scancode scancode;
  const char* name;
};

// Every key of the numbering that a PC keyboard (including the Japanese layout) can send.
extern const KeyCodeEntry kKeyCodeTable[];
extern const int kKeyCodeTableSize;

// The scancode of a key code, or SDL_SCANCODE_UNKNOWN for a code outside the numbering.
SDL_Scancode ScancodeForKeyCode(int keyCode);
