// State of the window core shared by window.cpp, images.cpp, frames.cpp and input.cpp.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/run_options.h"

struct ImageRecord {
  SDL_Texture* texture = nullptr;  // a loaded sheet's or a render target's; cuts use their sheet's
  int sheet = -1;                  // the index of the record whose texture a cut shows
  int sourceX = 0;                 // where this image sits in the texture
  int sourceY = 0;
  int width = 0;
  int height = 0;
  bool ownsTexture = false;
  bool isRenderTarget = false;
  // A loaded sheet keeps the pixels of its file until it is first drawn (or a window has spare
  // time between frames); only then are they converted into a texture.
  SDL_Surface* pending = nullptr;
  int colorKeyRed = -1;  // the colour key when the sheet was loaded
  int colorKeyGreen = 0;
  int colorKeyBlue = 0;
  // The smallest box, within the image, that holds every pixel that is not wholly transparent;
  // known once the sheet has been turned into a texture (visibleWidth -1 until then, and for
  // render targets). A blended draw of the rest changes nothing.
  int visibleX = 0;
  int visibleY = 0;
  int visibleWidth = -1;
  int visibleHeight = -1;
};

struct PlatformCore {
  // Settings made before InitPlatform.
  std::string windowTitle = "Fulgorama";
  bool windowed = true;
  int windowScale = 1;     // the window is this whole multiple of the picture (1..3)
  int pictureScaling = 0;  // 0 sharp (whole multiples), 1 fill (the largest 4:3 picture, smooth)
  int colorKeyRed = -1;  // -1: no colour key
  int colorKeyGreen = 0;
  int colorKeyBlue = 0;
  bool nearestSampling = true;
  PlatformRunOptions run;

  // Live objects.
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* backBuffer = nullptr;  // the 640 x 480 picture that PresentFrame shows
  std::vector<ImageRecord> images;    // handle h lives at images[h - 1]
  int selectedTarget = -2;
  bool softwareRenderer = false;
  bool trimTransparentEdges = true;  // off only to compare with the untrimmed drawing
  int blendMode = 0;
  int blendStrength = 255;

  bool closed = false;
  int presentedFrames = 0;
};

extern PlatformCore core;

constexpr int kGameWidth = 640;
constexpr int kGameHeight = 480;

// The record behind a handle, or nullptr for 0, -1 and unknown handles.
ImageRecord* FindImage(int handle);
// The texture an image draws from, decoding its sheet first if that is still pending; nullptr
// when there is none.
SDL_Texture* ImageTexture(ImageRecord& image);
// Decodes pending sheets until the budget of performance-counter ticks is spent.
void DecodePendingImages(Uint64 budget);
void DestroyAllImages();

// frames.cpp
void InitFramePacing();
// The back buffer as presented: kGameWidth x kGameHeight pixels, 0x00RRGGBB, row by row. False
// when it cannot be read.
bool ReadBackBuffer(std::vector<unsigned int>& pixels);

// input.cpp
void InitInput();
void ShutdownInput();
// Takes this frame's input snapshot (from the devices or the script) and records it when asked.
void SampleFrameInput();
void HandleControllerEvent(const SDL_Event& event);
// False when a headless run takes all its input from a script or a source: nothing the devices
// or the hidden window report can change what it does.
bool ReadsInputDevices();

// pad_mappings.cpp: adds the mappings of a gamecontrollerdb.txt for this system. A missing file is
// silent; an unreadable one, or lines SDL cannot use, give one message.
void AddPadMappingsFromFile(const std::string& path);

// images.cpp: a BMP file as a surface (the caller frees it), or null. `problem` says what is wrong
// with a file that was read; it stays empty when the file could not be read at all, and
// `refusal` then says why a file was refused unread (see ReadDataFile).
SDL_Surface* LoadBmpSurface(const char* path, std::string& problem, std::string* refusal = nullptr);

// display.cpp: the window scale that the display has room for, at most `wanted`; the player's
// full-screen switch, told to the game.
int FittingWindowScale(int wanted);
void NotifyFullscreenToggled();

// key_labels.cpp: every key code read from the key marked as on a US keyboard again; the key a
// code is read from on the present layout (SDL_SCANCODE_UNKNOWN for none); and a layout change.
void ResetKeyLabels();
SDL_Scancode ScancodeOfKeyCode(int keyCode);
void ForgetKeyboardLayout();

// window.cpp
void ToggleFullscreen();
void SaveUserScreenshot();

// png_writer.cpp: the bytes of a PNG file of rows of 0x00RRGGBB pixels, width * height of them.
bool EncodePng(const std::vector<unsigned int>& pixels, int width, int height, std::vector<unsigned char>& file);

// screenshots.cpp. Each gives empty on success, else why the picture was not saved.
// --screenshot N:PATH: the back buffer at the path the player named (PNG, or BMP for ".bmp"),
// replacing what is there.
std::string SaveScreenshot(const std::string& path);
// F12: the back buffer as a PNG in a new file of `folder`, named `stem`.png, or `stem`-2.png and
// so on when that is taken (by anything, a link included: nothing is written through a link).
// `savedPath` receives the name taken.
std::string SaveNewScreenshot(const std::string& folder, const std::string& stem, std::string& savedPath);
