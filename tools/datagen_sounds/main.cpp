// Writes the game's sound effects into one folder and its music into another:
//   datagen_sounds <effects folder> <music folder>
// Everything is synthesised here; the same program always writes the same bytes.
#include <cstdio>
#include <string>

#include "effects.h"
#include "sequencer.h"
#include "songs.h"
#include "sound_file.h"

namespace {

struct EffectFile {
  const char* fileName;
  SampleBuffer (*make)();
};

constexpr EffectFile kEffectFiles[] = {
    {"Exp04.wav", MakeHeroineHitSound},
    {"Shot01.wav", MakeShotSound},
    {"Hit01.wav", MakeHitSound},
    {"Exp01.wav", MakeExplosionSound},
};

constexpr const Song* kSongs[] = {&kMiddleStagesSong, &kStorySong, &kLateStagesSong, &kTitleSong,
                                  &kEarlyStagesSong};

}  // namespace

int main(int argumentCount, char** arguments) {
  if (argumentCount != 3) {
    std::fprintf(stderr, "usage: datagen_sounds <effects folder> <music folder>\n");
    return 2;
  }
  const std::string effectFolder = arguments[1];
  const std::string musicFolder = arguments[2];
  bool ok = true;
  for (const EffectFile& effect : kEffectFiles) {
    ok = WriteSoundFile(effectFolder + "/" + effect.fileName, effect.make()) && ok;
  }
  for (const Song* song : kSongs) {
    const std::string problem = CheckSong(*song);
    if (!problem.empty()) {
      std::fprintf(stderr, "datagen_sounds: %s: %s\n", song->fileName, problem.c_str());
      ok = false;
      continue;
    }
    ok = WriteSoundFile(musicFolder + "/" + song->fileName, RenderSong(*song)) && ok;
    std::printf("%s: %.1f s\n", song->fileName, SongLength(*song));
  }
  return ok ? 0 : 1;
}
