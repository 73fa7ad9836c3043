// The sound table's play rules, heard through the real platform with SDL's disk audio driver
// (faster than real time, into /dev/null) and a hook on the mixer's output, and the generated
// sound files that the table names. Where an effect must still be sounding when looked at, the
// sound is held first; every wait is on the mixer, never on the clock.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/sound_table.h"
#include "platform/platform.h"
#include "platform/run_options.h"
#include "support/mixer_capture.h"

namespace {

namespace fs = std::filesystem;

const fs::path kDataFolder = fs::path(FULGORAMA_BINARY_DIR) / "data";

bool HasTrack(int id) {
  return std::any_of(std::begin(kMusicFiles), std::end(kMusicFiles),
                     [id](const SoundFile& track) { return track.id == id; });
}

// One platform with a (silent) audio device for the whole suite, started in the data folder the
// build generates, as the game does.
class SoundTableTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    setenv("SDL_DISKAUDIODELAY", "2", 1);  // ms per 23 ms buffer
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    previousFolder = fs::current_path();
    fs::current_path(kDataFolder);
    ConfigurePlatformRun(PlatformRunOptions{});  // not headless: headless runs have no audio device
    platformStarted = InitPlatform() == 0;
    if (platformStarted) LoadSounds();
  }

  static void TearDownTestSuite() {
    if (platformStarted) ShutdownPlatform();
    fs::current_path(previousFolder);
  }

  void SetUp() override {
    ASSERT_TRUE(platformStarted) << "the platform did not start";
    // Every case starts as the game does: no music requested yet, no effect sounding.
    DeleteSound(musicHandle);
    musicHandle = 0;
    currentMusic = 0;
    for (const SoundFile& effect : kSoundEffectFiles) StopSound(soundTable.handle[effect.id]);
    PauseAllSound(false);
    StartMixerCapture();
  }

  void TearDown() override { StopMixerCapture(); }

  static inline fs::path previousFolder;
  static inline bool platformStarted = false;
};

TEST_F(SoundTableTest, EveryEffectIsLoadedUnderItsIdAndOtherIdsStayEmpty) {
  for (int id = 0; id < SoundId::Count; ++id) {
    SCOPED_TRACE("sound id " + std::to_string(id));
    const bool hasEffect = std::any_of(std::begin(kSoundEffectFiles), std::end(kSoundEffectFiles),
                                       [id](const SoundFile& effect) { return effect.id == id; });
    if (hasEffect) {
      EXPECT_GT(soundTable.handle[id], 0);
    } else {
      EXPECT_EQ(soundTable.handle[id], 0);
    }
  }
}

TEST_F(SoundTableTest, AnEffectPlaysOnceAndIdsWithoutOneStaySilent) {
  PauseAllSound(true);  // held: the 0.09 s shot is surely still sounding when looked at
  for (int id : {0, 3, 13, SoundId::Count, -1}) PlaySoundEffect(id);
  for (const SoundFile& effect : kSoundEffectFiles) EXPECT_EQ(IsSoundPlaying(soundTable.handle[effect.id]), 0);

  const int shot = soundTable.handle[SoundId::Shot];
  PlaySoundEffect(SoundId::Shot);
  EXPECT_EQ(IsSoundPlaying(shot), 1);
  EXPECT_EQ(IsSoundPlaying(soundTable.handle[SoundId::Explosion]), 0);
  PauseAllSound(false);
  EXPECT_TRUE(WaitUntilSoundEnds(shot)) << "an effect plays once, it does not loop";
}

// The explosion is stopped by the mixer itself halfway through and triggered again there; from
// the trigger on it must sound for its whole length once more. A second trigger that were ignored
// would let it end after the other half.
TEST_F(SoundTableTest, TriggeringAnEffectThatIsSoundingStartsItAgain) {
  const SoundFile* file = nullptr;
  for (const SoundFile& effect : kSoundEffectFiles) {
    if (effect.id == SoundId::Explosion) file = &effect;
  }
  ASSERT_NE(file, nullptr);
  SF_INFO info{};
  SNDFILE* opened = sf_open((kDataFolder / file->path).c_str(), SFM_READ, &info);
  ASSERT_NE(opened, nullptr);
  sf_close(opened);
  const auto length = static_cast<std::size_t>(info.frames);
  ASSERT_GT(length, 8u * 1024u);

  const int explosion = soundTable.handle[SoundId::Explosion];
  PauseAllSound(true);
  PlaySoundEffect(SoundId::Explosion);
  const std::size_t startedAt = MixedFrameCount();  // it starts with the next buffer mixed
  HoldSoundAfter(length / 2);
  PauseAllSound(false);
  ASSERT_TRUE(WaitUntilHeld());
  const std::size_t playedBeforeTrigger = MixedFrameCount() - startedAt;
  ASSERT_LT(playedBeforeTrigger, length - 1024);
  ASSERT_EQ(IsSoundPlaying(explosion), 1);

  WatchSoundEnd(explosion);
  const std::size_t triggeredAt = MixedFrameCount();
  PlaySoundEffect(SoundId::Explosion);
  PauseAllSound(false);
  ASSERT_TRUE(WaitForMixer([](const MixerCapture::State& state) { return state.watchedSoundEndedAt != 0; }));
  const std::size_t soundedAfterTrigger = WatchedSoundEndedAt() - triggeredAt;
  // The end is seen after the buffer (1024 frames) it falls in.
  EXPECT_GE(soundedAfterTrigger, length);
  EXPECT_LT(soundedAfterTrigger, length + 1024);
  ASSERT_TRUE(LetMixerRun(8192));
  EXPECT_EQ(IsSoundPlaying(explosion), 0) << "an effect plays once, it does not loop";
}

// The requests of a game: title, opening scene, stages 1 to 5, a request for an id without a
// track, the same again, then a story scene.
TEST_F(SoundTableTest, MusicFollowsTheRequestsAndChangesOnlyWithTheId) {
  struct Request {
    const char* when;
    int id;
  };
  constexpr Request kRequests[] = {
      {"title", MusicId::Title},
      {"opening scene", MusicId::Story},
      {"stage 1 after the opening", MusicId::EarlyStages},
      {"stage 2", MusicId::EarlyStages},
      {"stage 3", MusicId::MiddleStages},
      {"stage 4", MusicId::MiddleStages},
      {"stage 5", MusicId::LateStages},
      {"an id without a track", 3},
      {"the same id again", 3},
      {"time-over scene", MusicId::Story},
  };
  int previousId = currentMusic;
  int previousHandle = musicHandle;
  for (const Request& request : kRequests) {
    SCOPED_TRACE(request.when);
    PlayMusic(request.id);
    EXPECT_EQ(currentMusic, request.id);
    EXPECT_EQ(IsSoundPlaying(musicHandle), HasTrack(request.id) ? 1 : 0);
    if (request.id == previousId) {
      EXPECT_EQ(musicHandle, previousHandle) << "the track was loaded again";
    } else {
      EXPECT_EQ(IsSoundPlaying(previousHandle), 0) << "the replaced track still sounds";
      if (HasTrack(request.id)) {
        EXPECT_NE(musicHandle, previousHandle);
      }
    }
    previousId = request.id;
    previousHandle = musicHandle;
  }
}

TEST_F(SoundTableTest, RequestingTheTrackAlreadyRequestedDoesNotStartItAgain) {
  PlayMusic(MusicId::EarlyStages);
  const int track = musicHandle;
  // Stopped behind the table's back: a second request for the same id must not play it again.
  StopSound(track);
  PlayMusic(MusicId::EarlyStages);
  EXPECT_EQ(musicHandle, track);
  EXPECT_EQ(IsSoundPlaying(track), 0);

  PlayMusic(MusicId::MiddleStages);
  PlayMusic(MusicId::EarlyStages);
  EXPECT_EQ(IsSoundPlaying(musicHandle), 1);
}

// What the generator wrote, read back with libsndfile under the names the game asks for.
struct ExpectedFile {
  const char* path;
  double shortestSeconds;
  double longestSeconds;
};

std::vector<ExpectedFile> ExpectedFiles() {
  std::vector<ExpectedFile> files;
  for (const SoundFile& effect : kSoundEffectFiles) files.push_back({effect.path, 0.03, 1.5});
  for (const SoundFile& track : kMusicFiles) files.push_back({track.path, 45.0, 90.0});
  return files;
}

TEST(GeneratedSoundFiles, AreMono44kHz16BitWavOfTheRightLengthAndJoinAtZero) {
  for (const ExpectedFile& expected : ExpectedFiles()) {
    SCOPED_TRACE(expected.path);
    const fs::path path = kDataFolder / expected.path;
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    ASSERT_NE(file, nullptr) << path << " cannot be read (build the data_sounds target): " << sf_strerror(nullptr);
    std::vector<short> samples(static_cast<std::size_t>(info.frames) * std::max(info.channels, 1));
    const sf_count_t read = sf_read_short(file, samples.data(), static_cast<sf_count_t>(samples.size()));
    sf_close(file);

    EXPECT_EQ(info.format & SF_FORMAT_TYPEMASK, SF_FORMAT_WAV);
    EXPECT_EQ(info.format & SF_FORMAT_SUBMASK, SF_FORMAT_PCM_16);
    EXPECT_EQ(info.samplerate, 44100);
    EXPECT_EQ(info.channels, 1);
    ASSERT_EQ(read, static_cast<sf_count_t>(samples.size()));
    ASSERT_FALSE(samples.empty());
    const double seconds = static_cast<double>(info.frames) / info.samplerate;
    EXPECT_GE(seconds, expected.shortestSeconds);
    EXPECT_LE(seconds, expected.longestSeconds);

    // Starting and ending at zero level is what lets an effect start and a track loop without a click.
    EXPECT_LE(std::abs(samples.front()), 64);
    EXPECT_LE(std::abs(samples.back()), 64);
    int loudest = 0;
    double sumOfSquares = 0.0;
    for (short sample : samples) {
      loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
      sumOfSquares += static_cast<double>(sample) * sample;
    }
    EXPECT_LT(loudest, 32767) << "clipped";
    const double rms = std::sqrt(sumOfSquares / samples.size()) / 32768.0;
    EXPECT_GT(rms, 0.05) << "nearly silent";
  }
}

}  // namespace
