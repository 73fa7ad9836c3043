// The operations the game uses to reach the machine: window, frames, images, text, sound, input
// and data archives. Game code includes this header and nothing of SDL; this layer knows nothing
// of the game's rules.
//
// Handles are ints: -1 is a failed load, 0 an empty slot; drawing or playing either does nothing.
// Coordinates are pixels of the 640 x 480 game picture, fractions truncated.
#pragma once

// Start-up settings, made before InitPlatform.
void SetWindowTitle(const char* title);
void SetWindowed(int windowed);
void SetUseArchives(int useArchives);
void SetArchiveExtension(const char* extension);
// Only "dat" makes sense here; the key is the build's default unless FULGORAMA_ARCHIVE_KEY is set.
void SetArchiveKey(const char* key);

// 0 on success, -1 when the window or renderer cannot be made. A window takes its icon from
// icon.bmp in the data folder.
int InitPlatform();
void ShutdownPlatform();

// How scaled and rotated images are sampled: the nearest pixel (hard pixel edges, the default) or
// a blend of the four nearest (smooth).
enum class ImageSampling { Nearest, Bilinear };
void SetImageSampling(ImageSampling sampling);

// Images and render targets.
int CreateRenderTarget(int width, int height, int withAlpha);
void SetColorKey(int red, int green, int blue);
int LoadImage(const char* path, int unused);
int CutSubImage(int x, int y, int width, int height, int image);
int GetImageSize(int image, int* width, int* height);
// -2 selects the back buffer.
int SelectRenderTarget(int image);
void ClearRenderTarget();

// The window's size and the way the 640 x 480 picture fills it; usable before and after InitPlatform.
// A window is a whole multiple (1..3) of the picture; full screen covers the whole display.
void SetWindowScale(int scale);
int WindowScale();
void SetFullscreen(int fullscreen);
int IsFullscreen();
// The largest window scale the display has room for (1 when none larger fits).
int LargestFittingWindowScale();
// 0 sharp: the largest whole multiple that fits, pixels kept square and crisp; 1 fill: the largest
// 4:3 picture that fits, smoothly scaled. Either is centred on black.
void SetPictureScaling(int mode);
// Told whenever the player switches full screen on or off with F11 or Alt+Enter (1 = now full
// screen); nullptr for no one.
using FullscreenToggledHook = void (*)(int fullscreen);
void SetFullscreenToggledHook(FullscreenToggledHook hook);

// Frames and the window's messages.
void PresentFrame();
// Non-zero once the window has been closed (or the run's frame limit reached).
int PumpMessages();

// 0 when draw calls do no pixel work (a headless run without drawing): a caller may then skip
// working out what it would draw.
int DrawsPixels();
// Drawing. `transparent` 1 honours the colour key; `mirror` 1 flips left to right.
void DrawImage(int x, int y, int image, int transparent);
void DrawImageStretched(int x1, int y1, int x2, int y2, int image, int transparent);
void DrawImageRotated(int centreX, int centreY, double scale, double radians, int image, int transparent,
                      int mirror);
void DrawImageRect(int x, int y, int sourceX, int sourceY, int width, int height, int image, int transparent,
                   int mirror);
// 0 opaque, 1 alpha blend, 2 additive; strength 0..255 (above 255 acts as 255).
void SetBlendMode(int mode, int strength);
unsigned int MakeColor(int red, int green, int blue);

// Text. Faces are named as the game names them; strings are Shift-JIS (CP932) bytes.
void SetFontSize(int size);
void SetFontThickness(int thickness);
void SetFontFace(const char* face, int charset);
// 0 plain, 2 antialiased, 19 antialiased with an outline in the edge colour.
void SetFontStyle(int style);
void DrawText(int x, int y, const char* text, unsigned int color, unsigned int edgeColor);
// The same for UTF-8 text: the story told in a language that Shift-JIS cannot write.
void DrawTextUtf8(int x, int y, const char* text, unsigned int color, unsigned int edgeColor);
void DrawTextFormat(int x, int y, unsigned int color, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

// Sound. Each loaded sound is one voice: playing it again restarts it.
int LoadSound(const char* path, int buffers, int unused);
void DeleteSound(int sound);
// playType 1 plays once, 3 loops; fromStart 1 rewinds first.
void PlaySound(int sound, int playType, int fromStart);
int IsSoundPlaying(int sound);
void StopSound(int sound);
void SetSoundVolume(int volume, int sound);

// Input. Key codes are the DirectInput scan-code numbering (Z = 44, Esc = 1, cursor up = 200 ...).
// They name keys by what is printed on them on a US keyboard: key code 44 is read from the key
// marked Z, wherever the player's layout puts it, unless SetKeyLabelOfKeyCode says otherwise.
int IsKeyDown(int keyCode);

// Key labels: a key as printed on it, as SDL's key code (a letter key is its lowercase letter).
// From now on `keyCode` is read from the key marked `label` (0: from no key). Scripts and the bot
// still hold key codes, so they mean the same actions whichever keys the player chose.
void SetKeyLabelOfKeyCode(int keyCode, int label);
int KeyLabelOfKeyCode(int keyCode);
// "Z", "Space", "Up", "Left Shift", "F1", "é" ...: the label of a key name, 0 for a name no key has.
int KeyLabelFromName(const char* name);
// The name of a label (UTF-8, as KeyLabelFromName reads it); "" for 0 or a label without one.
const char* KeyLabelName(int label);
// The label of the first key that went down in the frame just sampled, 0 when none did. From a
// script it is the line's "key:N" in that line's frame; from the bot, always 0.
int PressedKeyLabel();
// 1 while the game waits for a key to be pressed (a key chosen in the options): the frames' pressed
// keys then go into the input record, so that the session replays with the same choice.
void SetKeyChoiceWanted(int wanted);
// The first pad as a bit word: 1 down, 2 left, 4 right, 8 up (d-pad or left stick), controller
// button i at 16 << i; the d-pad's own buttons set only their direction bits.
int ReadPadState(int inputType);

// A program that plays in place of the keyboard, the pad and the input script (the game's bot).
// Asked once per presented frame, when that frame's input is sampled, for the keys and the pad
// word held in that frame; what it gives is read and recorded exactly as the devices would be.
constexpr int kPhysicalInputKeyLimit = 16;
struct PhysicalInput {
  int keyCodes[kPhysicalInputKeyLimit] = {};  // DirectInput key codes
  int keyCount = 0;
  int padBits = 0;
};
using PhysicalInputSource = void (*)(PhysicalInput& held);
// nullptr hands the input back to the devices or the script.
void SetPhysicalInputSource(PhysicalInputSource source);
