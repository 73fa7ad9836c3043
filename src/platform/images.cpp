// Images: loading, cutting, render targets and every draw call.
#include <cmath>
#include <string>
#include <vector>

#include "platform/media_headers.h"
#include "platform/platform.h"
#include "platform/platform_core.h"
#include "platform/platform_internal.h"

namespace {

int AddImage(const ImageRecord& record) {
  core.images.push_back(record);
  return static_cast<int>(core.images.size());
}

// Prepares a texture for one draw: sampling, blend mode and strength. Opaque draws ignore the
// colour key's alpha so that key-coloured pixels show as they are. Returns the texture to draw
// from, or nullptr when nothing is to be drawn.
SDL_Texture* PrepareDraw(ImageRecord* image, int transparent) {
  if (image == nullptr || core.renderer == nullptr || PlatformNoDraw()) return nullptr;
  SDL_Texture* texture = ImageTexture(*image);
  if (texture == nullptr) return nullptr;
  SDL_SetTextureScaleMode(texture, core.nearestSampling ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  if (core.blendMode == 0 && transparent == 0) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureAlphaMod(texture, 255);
  } else {
    ApplyBlendMode(texture);
  }
  return texture;
}

SDL_Rect SourceRect(const ImageRecord& image) { return {image.sourceX, image.sourceY, image.width, image.height}; }

// Finds the image's visible box in its sheet's ARGB pixels. A pixel counts as transparent only when
// SDL makes it so for certain: alpha 0, or exactly the colour key (which SDL turns into alpha 0).
void FindVisibleBox(const SDL_Surface& pixels, bool keyed, Uint32 key, ImageRecord& image) {
  const auto transparent = [&](int x, int y) {
    const Uint32 pixel =
        static_cast<const Uint32*>(pixels.pixels)[static_cast<size_t>(y) * (pixels.pitch / 4) + static_cast<size_t>(x)];
    return (pixel >> 24) == 0 || (keyed && pixel == key);
  };
  const int left = image.sourceX;
  const int top = image.sourceY;
  const int right = image.sourceX + image.width;  // exclusive
  const int bottom = image.sourceY + image.height;
  const auto rowEmpty = [&](int y) {
    for (int x = left; x < right; ++x) {
      if (!transparent(x, y)) return false;
    }
    return true;
  };
  int firstRow = top;
  while (firstRow < bottom && rowEmpty(firstRow)) ++firstRow;
  if (firstRow == bottom) {
    image.visibleX = image.visibleY = image.visibleWidth = image.visibleHeight = 0;
    return;
  }
  int lastRow = bottom - 1;
  while (rowEmpty(lastRow)) --lastRow;
  const auto columnEmpty = [&](int x) {
    for (int y = firstRow; y <= lastRow; ++y) {
      if (!transparent(x, y)) return false;
    }
    return true;
  };
  int firstColumn = left;
  while (columnEmpty(firstColumn)) ++firstColumn;
  int lastColumn = right - 1;
  while (columnEmpty(lastColumn)) --lastColumn;
  image.visibleX = firstColumn - left;
  image.visibleY = firstRow - top;
  image.visibleWidth = lastColumn - firstColumn + 1;
  image.visibleHeight = lastRow - firstRow + 1;
}

// The visible boxes of a sheet and of every cut of it, while its pixels are at hand.
void FindVisibleBoxes(ImageRecord& sheet, const SDL_Surface& pixels, bool keyed, Uint32 key) {
  if (pixels.format->BytesPerPixel != 4 || SDL_MUSTLOCK(&pixels)) return;
  const int sheetIndex = static_cast<int>(&sheet - core.images.data());
  FindVisibleBox(pixels, keyed, key, sheet);
  for (ImageRecord& image : core.images) {
    if (image.sheet == sheetIndex) FindVisibleBox(pixels, keyed, key, image);
  }
}

// Turns a sheet's pixels into a texture: ARGB with the colour key of its loading made transparent.
void DecodeSheet(ImageRecord& sheet) {
  SDL_Surface* surface = sheet.pending;
  sheet.pending = nullptr;
  if (surface == nullptr) return;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(surface);
  if (converted == nullptr) return;
  const bool keyed = sheet.colorKeyRed >= 0;
  Uint32 key = 0;
  if (keyed) {
    key = SDL_MapRGB(converted->format, static_cast<Uint8>(sheet.colorKeyRed), static_cast<Uint8>(sheet.colorKeyGreen),
                     static_cast<Uint8>(sheet.colorKeyBlue));
    SDL_SetColorKey(converted, SDL_TRUE, key);
  }
  if (core.softwareRenderer) FindVisibleBoxes(sheet, *converted, keyed, key);
  sheet.texture = SDL_CreateTextureFromSurface(core.renderer, converted);
  SDL_FreeSurface(converted);
  sheet.ownsTexture = sheet.texture != nullptr;
}

size_t nextPendingSheet = 0;

// Whether a destination box lies wholly outside the selected target, so that drawing it would
// change no pixel: a sprite far off screen costs nothing, not even a rotation. The margin keeps
// boxes that rounding might pull onto the edge.
bool OutsideTarget(double left, double top, double right, double bottom) {
  constexpr double kMargin = 2.0;
  int width = kGameWidth;
  int height = kGameHeight;
  if (const ImageRecord* target = FindImage(core.selectedTarget); target != nullptr && target->isRenderTarget) {
    width = target->width;
    height = target->height;
  }
  return right < -kMargin || bottom < -kMargin || left > width + kMargin || top > height + kMargin;
}

// An unscaled, unturned copy of the whole image to (x, y). When the texture blends (its blend mode
// is not NONE), pixels of alpha 0 leave the target as it was, so only the visible box is copied:
// the software renderer then blends fewer pixels, and the picture is the same.
void CopyWhole(const ImageRecord& record, SDL_Texture* texture, int x, int y) {
  SDL_BlendMode blendMode = SDL_BLENDMODE_NONE;
  if (core.softwareRenderer && core.trimTransparentEdges && record.visibleWidth >= 0 &&
      SDL_GetTextureBlendMode(texture, &blendMode) == 0 && blendMode != SDL_BLENDMODE_NONE) {
    if (record.visibleWidth == 0) return;
    const SDL_Rect source = {record.sourceX + record.visibleX, record.sourceY + record.visibleY, record.visibleWidth,
                             record.visibleHeight};
    const SDL_Rect target = {x + record.visibleX, y + record.visibleY, record.visibleWidth, record.visibleHeight};
    SDL_RenderCopy(core.renderer, texture, &source, &target);
    return;
  }
  const SDL_Rect source = SourceRect(record);
  const SDL_Rect target = {x, y, record.width, record.height};
  SDL_RenderCopy(core.renderer, texture, &source, &target);
}

// Without drawing only a picture's size is needed: a plain BMP in a folder tells it from its
// header, without reading megabytes of pixels that would never be drawn.
bool PlainBmpInFolder(const char* path, int& width, int& height) {
  std::vector<unsigned char> start;
  std::uint64_t fileSize = 0;
  return path != nullptr && ReadDataFileStart(path, kPictureFile, kPlainBmpHeaderBytes, start, fileSize) &&
         IsPlainBmpHeader(start, fileSize, width, height);
}

}  // namespace

SDL_Surface* LoadBmpSurface(const char* path, std::string& problem, std::string* refusal) {
  std::vector<unsigned char> bytes;
  if (path == nullptr || !ReadDataFile(path, kPictureFile, bytes, refusal)) return nullptr;
  if (bytes.empty()) {
    problem = "it is empty";
    return nullptr;
  }
  if (const std::string header = BmpHeaderProblem(bytes); !header.empty()) {
    problem = "it " + header;
    return nullptr;
  }
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* surface = stream != nullptr ? SDL_LoadBMP_RW(stream, 1) : nullptr;
  if (surface == nullptr) problem = SDL_GetError();
  return surface;
}

ImageRecord* FindImage(int handle) {
  if (handle <= 0 || handle > static_cast<int>(core.images.size())) return nullptr;
  return &core.images[handle - 1];
}

SDL_Texture* ImageTexture(ImageRecord& image) {
  ImageRecord& sheet = image.sheet >= 0 ? core.images[image.sheet] : image;
  if (sheet.pending != nullptr) DecodeSheet(sheet);
  return sheet.texture;
}

void DecodePendingImages(Uint64 budget) {
  const Uint64 start = SDL_GetPerformanceCounter();
  for (; nextPendingSheet < core.images.size(); ++nextPendingSheet) {
    if (SDL_GetPerformanceCounter() - start >= budget) return;
    ImageRecord& image = core.images[nextPendingSheet];
    if (image.pending != nullptr) DecodeSheet(image);
  }
}

void DestroyAllImages() {
  for (ImageRecord& image : core.images) {
    if (image.ownsTexture && image.texture != nullptr) SDL_DestroyTexture(image.texture);
    if (image.pending != nullptr) SDL_FreeSurface(image.pending);
  }
  core.images.clear();
  nextPendingSheet = 0;
}

void ApplyBlendMode(SDL_Texture* texture) {
  const int strength = core.blendStrength < 0 ? 0 : (core.blendStrength > 255 ? 255 : core.blendStrength);
  switch (core.blendMode) {
    case 2:
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_ADD);
      SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(strength));
      break;
    case 1:
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(strength));
      break;
    default:
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureAlphaMod(texture, 255);
      break;
  }
}

// The file is read and decoded now, so that a damaged one is known at once (without drawing, a
// plain BMP in a folder has only its header read); turning its pixels into a texture waits until
// they are first needed, so that start-up does not wait for pictures the first frames do not
// show. Without drawing they are never needed.
int LoadImage(const char* path, int) {
  if (core.renderer == nullptr) return -1;
  ImageRecord record;
  record.colorKeyRed = core.colorKeyRed;
  record.colorKeyGreen = core.colorKeyGreen;
  record.colorKeyBlue = core.colorKeyBlue;
  if (PlatformNoDraw() && PlainBmpInFolder(path, record.width, record.height)) return AddImage(record);
  std::string problem;
  std::string refusal;
  SDL_Surface* surface = LoadBmpSurface(path, problem, &refusal);
  if (surface == nullptr) {
    if (!problem.empty()) {
      PlatformWarning(std::string(path) + ": not a picture the game can use (" + problem + ")");
    } else {
      ReportUnreadableDataFile(path != nullptr ? path : "", refusal);
    }
    return -1;
  }
  record.width = surface->w;
  record.height = surface->h;
  if (PlatformNoDraw()) {
    SDL_FreeSurface(surface);
  } else {
    record.pending = surface;
  }
  return AddImage(record);
}

int CutSubImage(int x, int y, int width, int height, int image) {
  const ImageRecord* sheet = FindImage(image);
  if (sheet == nullptr || width <= 0 || height <= 0 || x < 0 || y < 0 || x + width > sheet->width ||
      y + height > sheet->height) {
    return -1;
  }
  ImageRecord record;
  record.sheet = sheet->sheet >= 0 ? sheet->sheet : image - 1;
  record.sourceX = sheet->sourceX + x;
  record.sourceY = sheet->sourceY + y;
  record.width = width;
  record.height = height;
  record.isRenderTarget = false;
  return AddImage(record);
}

int GetImageSize(int image, int* width, int* height) {
  const ImageRecord* record = FindImage(image);
  if (record == nullptr) return -1;
  if (width != nullptr) *width = record->width;
  if (height != nullptr) *height = record->height;
  return 0;
}

int CreateRenderTarget(int width, int height, int withAlpha) {
  if (core.renderer == nullptr || width <= 0 || height <= 0) return -1;
  // Nothing is drawn into it without drawing: a pixel stands for it, at the size it was asked for.
  SDL_Texture* texture = SDL_CreateTexture(core.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                           PlatformNoDraw() ? 1 : width, PlatformNoDraw() ? 1 : height);
  if (texture == nullptr) return -1;
  SDL_SetTextureBlendMode(texture, withAlpha != 0 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_Texture* previous = SDL_GetRenderTarget(core.renderer);
  SDL_SetRenderTarget(core.renderer, texture);
  SDL_SetRenderDrawColor(core.renderer, 0, 0, 0, withAlpha != 0 ? 0 : 255);
  SDL_RenderClear(core.renderer);
  SDL_SetRenderTarget(core.renderer, previous);
  ImageRecord record;
  record.texture = texture;
  record.width = width;
  record.height = height;
  record.ownsTexture = true;
  record.isRenderTarget = true;
  return AddImage(record);
}

int SelectRenderTarget(int image) {
  if (core.renderer == nullptr) return -1;
  if (image == -2) {
    core.selectedTarget = -2;
    SDL_SetRenderTarget(core.renderer, core.backBuffer);
    return 0;
  }
  const ImageRecord* record = FindImage(image);
  if (record == nullptr || !record->isRenderTarget) return -1;
  core.selectedTarget = image;
  SDL_SetRenderTarget(core.renderer, record->texture);
  return 0;
}

void ClearRenderTarget() {
  if (core.renderer == nullptr || PlatformNoDraw()) return;
  SDL_SetRenderDrawBlendMode(core.renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(core.renderer, 0, 0, 0, 255);
  SDL_RenderClear(core.renderer);
}

void DrawImage(int x, int y, int image, int transparent) {
  if (PlatformNoDraw()) return;
  ImageRecord* record = FindImage(image);
  if (record != nullptr && OutsideTarget(x, y, x + record->width, y + record->height)) return;
  SDL_Texture* texture = PrepareDraw(record, transparent);
  if (texture == nullptr) return;
  CopyWhole(*record, texture, x, y);
}

void DrawImageStretched(int x1, int y1, int x2, int y2, int image, int transparent) {
  ImageRecord* record = FindImage(image);
  SDL_Texture* texture = PrepareDraw(record, transparent);
  if (texture == nullptr) return;
  // A rectangle given right to left or bottom to top draws mirrored, as the corners say.
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  if (x2 < x1) {
    std::swap(x1, x2);
    flip = static_cast<SDL_RendererFlip>(flip | SDL_FLIP_HORIZONTAL);
  }
  if (y2 < y1) {
    std::swap(y1, y2);
    flip = static_cast<SDL_RendererFlip>(flip | SDL_FLIP_VERTICAL);
  }
  if (x2 == x1 || y2 == y1) return;
  const SDL_Rect source = SourceRect(*record);
  const SDL_Rect target = {x1, y1, x2 - x1, y2 - y1};
  SDL_RenderCopyEx(core.renderer, texture, &source, &target, 0.0, nullptr, flip);
}

void DrawImageRotated(int centreX, int centreY, double scale, double radians, int image, int transparent,
                      int mirror) {
  if (PlatformNoDraw()) return;
  ImageRecord* record = FindImage(image);
  if (record == nullptr || !std::isfinite(scale) || !std::isfinite(radians)) return;
  const double width = record->width * scale;
  const double height = record->height * scale;
  if (width < 0.5 || height < 0.5 || width > 65536.0 || height > 65536.0) return;
  // Turned any way, the picture stays within half its diagonal of the centre.
  const double reach = std::sqrt(width * width + height * height) / 2.0 + 1.0;
  if (OutsideTarget(centreX - reach, centreY - reach, centreX + reach, centreY + reach)) return;
  SDL_Texture* texture = PrepareDraw(record, transparent);
  if (texture == nullptr) return;
  const SDL_Rect source = SourceRect(*record);
  const SDL_FRect target = {static_cast<float>(centreX - width / 2.0), static_cast<float>(centreY - height / 2.0),
                            static_cast<float>(width), static_cast<float>(height)};
  const double degrees = radians * 180.0 / 3.14159265358979323846;
  if (degrees == 0.0 && mirror == 0 && target.x == static_cast<int>(target.x) &&
      target.y == static_cast<int>(target.y) && target.w == record->width && target.h == record->height) {
    // Neither turned, scaled nor moved off the pixel grid: a plain copy gives the same pixels
    // without the software renderer's temporary surface.
    CopyWhole(*record, texture, static_cast<int>(target.x), static_cast<int>(target.y));
    return;
  }
  SDL_RenderCopyExF(core.renderer, texture, &source, &target, degrees, nullptr,
                    mirror != 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void DrawImageRect(int x, int y, int sourceX, int sourceY, int width, int height, int image, int transparent,
                   int mirror) {
  ImageRecord* record = FindImage(image);
  SDL_Texture* texture = PrepareDraw(record, transparent);
  if (texture == nullptr) return;
  // Only the part inside the image is drawn.
  int left = sourceX < 0 ? 0 : sourceX;
  int top = sourceY < 0 ? 0 : sourceY;
  int right = sourceX + width > record->width ? record->width : sourceX + width;
  int bottom = sourceY + height > record->height ? record->height : sourceY + height;
  if (right <= left || bottom <= top) return;
  const SDL_Rect source = {record->sourceX + left, record->sourceY + top, right - left, bottom - top};
  const SDL_Rect target = {x + (left - sourceX), y + (top - sourceY), right - left, bottom - top};
  SDL_RenderCopyEx(core.renderer, texture, &source, &target, 0.0, nullptr,
                   mirror != 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void SetTransparentEdgeTrimming(bool on) { core.trimTransparentEdges = on; }

void SetBlendMode(int mode, int strength) {
  core.blendMode = (mode == 1 || mode == 2) ? mode : 0;
  core.blendStrength = strength;
}

unsigned int MakeColor(int red, int green, int blue) {
  auto channel = [](int value) { return static_cast<unsigned int>(value < 0 ? 0 : (value > 255 ? 255 : value)); };
  return (channel(red) << 16) | (channel(green) << 8) | channel(blue);
}
