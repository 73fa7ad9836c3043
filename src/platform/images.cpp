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
// colour key's alpha so that key-coloured pixels show as they are.
bool PrepareDraw(const ImageRecord* image, int transparent) {
  if (image == nullptr || image->texture == nullptr || core.renderer == nullptr || PlatformNoDraw()) return false;
  SDL_SetTextureScaleMode(image->texture, core.nearestSampling ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  if (core.blendMode == 0 && transparent == 0) {
    SDL_SetTextureBlendMode(image->texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureAlphaMod(image->texture, 255);
  } else {
    ApplyBlendMode(image->texture);
  }
  return true;
}

SDL_Rect SourceRect(const ImageRecord& image) { return {image.sourceX, image.sourceY, image.width, image.height}; }

}  // namespace

SDL_Surface* LoadBmpSurface(const char* path, std::string& problem) {
  std::vector<unsigned char> bytes;
  if (path == nullptr || !ReadDataFile(path, bytes)) return nullptr;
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
  ImageRecord* image = &core.images[handle - 1];
  return image->texture != nullptr ? image : nullptr;
}

void DestroyAllImages() {
  for (ImageRecord& image : core.images) {
    if (image.ownsTexture && image.texture != nullptr) SDL_DestroyTexture(image.texture);
  }
  core.images.clear();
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

int LoadImage(const char* path, int) {
  if (core.renderer == nullptr) return -1;
  std::string problem;
  SDL_Surface* surface = LoadBmpSurface(path, problem);
  if (surface == nullptr) {
    if (!problem.empty()) {
      PlatformWarning(std::string(path) + ": not a picture the game can use (" + problem + ")");
    } else {
      ReportUnreadableDataFile(path != nullptr ? path : "");
    }
    return -1;
  }
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(surface);
  if (converted == nullptr) return -1;
  if (core.colorKeyRed >= 0) {
    SDL_SetColorKey(converted, SDL_TRUE,
                    SDL_MapRGB(converted->format, static_cast<Uint8>(core.colorKeyRed),
                               static_cast<Uint8>(core.colorKeyGreen), static_cast<Uint8>(core.colorKeyBlue)));
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(core.renderer, converted);
  const int width = converted->w;
  const int height = converted->h;
  SDL_FreeSurface(converted);
  if (texture == nullptr) return -1;
  ImageRecord record;
  record.texture = texture;
  record.width = width;
  record.height = height;
  record.ownsTexture = true;
  return AddImage(record);
}

int CutSubImage(int x, int y, int width, int height, int image) {
  const ImageRecord* sheet = FindImage(image);
  if (sheet == nullptr || width <= 0 || height <= 0 || x < 0 || y < 0 || x + width > sheet->width ||
      y + height > sheet->height) {
    return -1;
  }
  ImageRecord record;
  record.texture = sheet->texture;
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
  SDL_Texture* texture = SDL_CreateTexture(core.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                           width, height);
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
  const ImageRecord* record = FindImage(image);
  if (!PrepareDraw(record, transparent)) return;
  const SDL_Rect source = SourceRect(*record);
  const SDL_Rect target = {x, y, record->width, record->height};
  SDL_RenderCopy(core.renderer, record->texture, &source, &target);
}

void DrawImageStretched(int x1, int y1, int x2, int y2, int image, int transparent) {
  const ImageRecord* record = FindImage(image);
  if (!PrepareDraw(record, transparent)) return;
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
  SDL_RenderCopyEx(core.renderer, record->texture, &source, &target, 0.0, nullptr, flip);
}

void DrawImageRotated(int centreX, int centreY, double scale, double radians, int image, int transparent,
                      int mirror) {
  const ImageRecord* record = FindImage(image);
  if (!std::isfinite(scale) || !std::isfinite(radians) || !PrepareDraw(record, transparent)) return;
  const double width = record->width * scale;
  const double height = record->height * scale;
  if (width < 0.5 || height < 0.5 || width > 65536.0 || height > 65536.0) return;
  const SDL_Rect source = SourceRect(*record);
  const SDL_FRect target = {static_cast<float>(centreX - width / 2.0), static_cast<float>(centreY - height / 2.0),
                            static_cast<float>(width), static_cast<float>(height)};
  const double degrees = radians * 180.0 / 3.14159265358979323846;
  SDL_RenderCopyExF(core.renderer, record->texture, &source, &target, degrees, nullptr,
                    mirror != 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void DrawImageRect(int x, int y, int sourceX, int sourceY, int width, int height, int image, int transparent,
                   int mirror) {
  const ImageRecord* record = FindImage(image);
  if (!PrepareDraw(record, transparent)) return;
  // Only the part inside the image is drawn.
  int left = sourceX < 0 ? 0 : sourceX;
  int top = sourceY < 0 ? 0 : sourceY;
  int right = sourceX + width > record->width ? record->width : sourceX + width;
  int bottom = sourceY + height > record->height ? record->height : sourceY + height;
  if (right <= left || bottom <= top) return;
  const SDL_Rect source = {record->sourceX + left, record->sourceY + top, right - left, bottom - top};
  const SDL_Rect target = {x + (left - sourceX), y + (top - sourceY), right - left, bottom - top};
  SDL_RenderCopyEx(core.renderer, record->texture, &source, &target, 0.0, nullptr,
                   mirror != 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void SetBlendMode(int mode, int strength) {
  core.blendMode = (mode == 1 || mode == 2) ? mode : 0;
  core.blendStrength = strength;
}

unsigned int MakeColor(int red, int green, int blue) {
  auto channel = [](int value) { return static_cast<unsigned int>(value < 0 ? 0 : (value > 255 ? 255 : value)); };
  return (channel(red) << 16) | (channel(green) << 8) | channel(blue);
}
