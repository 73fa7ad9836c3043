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
void SetPlatformLogEnabled(int enabled);
void SetUseArchives(int useArchives);
void SetArchiveExtension(const char* extension);
// Only "dat" makes sense here; the key is the build's default unless FULGORAMA_ARCHIVE_KEY is set.
void SetArchiveKey(const char* key);
void SetWindowIcon(int resourceId);

// 0 on success, -1 when the window or renderer cannot be made.
int InitPlatform();
void ShutdownPlatform();

// 0: scaled and rotated images are sampled nearest-neighbour; 1: bilinear.
void SetNearestSampling(int mode);

// Images and render targets.
int CreateRenderTarget(int width, int height, int withAlpha);
void SetColorKey(int red, int green, int blue);
int LoadImage(const char* path, int unused);
int CutSubImage(int x, int y, int width, int height, int image);
int GetImageSize(int image, int* width, int* height);
// -2 selects the back buffer.
int SelectRenderTarget(int image);
void ClearRenderTarget();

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
int IsKeyDown(int keyCode);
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
