// Sound handles and playback, heard through the mixer's final output. The device is SDL's disk
// driver writing to /dev/null a few times faster than real time; a post-mix hook keeps every mixed
// frame. Test sounds are constant (DC) levels, so the output shows exactly how many frames of a
// sound were mixed, at which volume, and whether two plays of one sound ever overlapped.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/platform.h"
#include "platform/platform_internal.h"
#include "support/test_sounds.h"

namespace {

namespace fs = std::filesystem;

constexpr std::int16_t kLevel = 8000;


// Every frame the mixer produced (left channel), appended by the audio thread.
struct MixedOutput {
  std::mutex lock;
  std::vector<std::int16_t> left;
};
MixedOutput output;

void CaptureMixedFrames(void*, Uint8* stream, int length) {
  const auto* samples = reinterpret_cast<const std::int16_t*>(stream);
  std::lock_guard guard(output.lock);
  for (int i = 0; i < length / 4; ++i) output.left.push_back(samples[i * 2]);
}

std::vector<std::int16_t> Mixed() {
  std::lock_guard guard(output.lock);
  return output.left;
}

std::size_t MixedFrameCount() {
  std::lock_guard guard(output.lock);
  return output.left.size();
}

// Waits for a condition the audio thread brings about; false if it never comes.
bool WaitFor(const std::function<bool()>& condition) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

// Lets the mixer run on for at least this many more frames.
void LetMixerRun(std::size_t frames) {
  const std::size_t target = MixedFrameCount() + frames;
  ASSERT_TRUE(WaitFor([&] { return MixedFrameCount() >= target; }));
}

std::size_t CountFrames(const std::vector<std::int16_t>& frames, std::int16_t value) {
  std::size_t count = 0;
  for (std::int16_t frame : frames) count += frame == value ? 1 : 0;
  return count;
}

std::size_t CountSounding(const std::vector<std::int16_t>& frames) {
  return frames.size() - CountFrames(frames, 0);
}

// The levels in order of appearance from the first sounding frame on, runs collapsed: {8000, 4000, 0}.
std::vector<std::int16_t> LevelSequence(const std::vector<std::int16_t>& frames) {
  std::vector<std::int16_t> levels;
  for (std::int16_t frame : frames) {
    if (levels.empty() ? frame != 0 : levels.back() != frame) levels.push_back(frame);
  }
  return levels;
}

class EnvironmentOverride {
 public:
  EnvironmentOverride(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) {
      hadValue_ = true;
      oldValue_ = old;
    }
    setenv(name, value.c_str(), 1);
  }
  ~EnvironmentOverride() {
    if (hadValue_) {
      setenv(name_, oldValue_.c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  bool hadValue_ = false;
  std::string oldValue_;
};

class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("fulgorama_sound_" + std::to_string(getpid()));
    fs::create_directories(folder_ / "Data02");
    previousFolder_ = fs::current_path();
    fs::current_path(folder_);
    WriteConstantWav("Data02/short.wav", 4410, kLevel);   // 0.1 s
    WriteConstantWav("Data02/long.wav", 88200, kLevel);   // 2 s
    std::ofstream("Data02/damaged.wav", std::ios::binary) << "RIFF\x10\0\0\0WAVEjunkjunkjunk";
    {
      std::ofstream truncated("Data02/truncated.wav", std::ios::binary);
      truncated << "RIFF";
    }
    ConfigureArchives(true, "dat", "");
    std::lock_guard guard(output.lock);
    output.left.clear();
  }

  void TearDown() override {
    ShutdownSound();
    CloseArchives();
    fs::current_path(previousFolder_);
    fs::remove_all(folder_);
  }

  // Opens the disk device and starts capturing the mixed output.
  void OpenDevice() {
    InitSound(false);
    ASSERT_NE(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "the disk audio driver did not open";
    Mix_SetPostMix(CaptureMixedFrames, nullptr);
  }

  fs::path folder_;
  fs::path previousFolder_;
  EnvironmentOverride driver_{"SDL_AUDIODRIVER", "disk"};
  EnvironmentOverride diskFile_{"SDL_DISKAUDIOFILE", "/dev/null"};
  EnvironmentOverride diskDelay_{"SDL_DISKAUDIODELAY", "5"};  // ms per 23 ms buffer
};

TEST_F(SoundTest, HandlesArePositiveDistinctAndMinusOneForUnreadableFiles) {
  OpenDevice();
  const int first = LoadSound("Data02/short.wav", 3, -1);
  const int second = LoadSound("Data02/short.wav", 3, -1);
  EXPECT_GT(first, 0);
  EXPECT_GT(second, 0);
  EXPECT_NE(first, second);

  testing::internal::CaptureStderr();
  EXPECT_EQ(LoadSound("Data02/missing.wav", 3, -1), -1);
  const std::string missingMessages = testing::internal::GetCapturedStderr();
  EXPECT_NE(missingMessages.find("Data02/missing.wav"), std::string::npos) << missingMessages;
  EXPECT_EQ(std::count(missingMessages.begin(), missingMessages.end(), '\n'), 1) << missingMessages;

  for (const char* damaged : {"Data02/damaged.wav", "Data02/truncated.wav"}) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(LoadSound(damaged, 3, -1), -1) << damaged;
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_NE(messages.find(damaged), std::string::npos) << messages;
    EXPECT_EQ(std::count(messages.begin(), messages.end(), '\n'), 1) << messages;
  }
}

// The sounds whose state is checked right after PlaySound last 2 s (a few hundred ms at the disk
// driver's pace), so a busy machine cannot finish them before the check.
TEST_F(SoundTest, PlayOnceMixesTheWholeSoundExactlyOnceThenStops) {
  OpenDevice();
  const int sound = LoadSound("Data02/long.wav", 3, -1);
  PlaySound(sound, 1, 1);
  EXPECT_EQ(IsSoundPlaying(sound), 1);
  ASSERT_TRUE(WaitFor([&] { return IsSoundPlaying(sound) == 0; }));
  LetMixerRun(4096);
  const std::vector<std::int16_t> mixed = Mixed();
  EXPECT_EQ(CountFrames(mixed, kLevel), 88200u);
  EXPECT_EQ(CountSounding(mixed), 88200u);
}

TEST_F(SoundTest, PlayingAgainRestartsFromTheStartWithoutOverlapping) {
  OpenDevice();
  const int sound = LoadSound("Data02/long.wav", 3, -1);
  PlaySound(sound, 1, 1);
  ASSERT_TRUE(WaitFor([] { return CountSounding(Mixed()) >= 2048; }));
  ASSERT_EQ(IsSoundPlaying(sound), 1);
  PlaySound(sound, 1, 1);
  ASSERT_TRUE(WaitFor([&] { return IsSoundPlaying(sound) == 0; }));
  LetMixerRun(4096);

  const std::vector<std::int16_t> mixed = Mixed();
  const std::size_t sounding = CountSounding(mixed);
  // The first play was cut short and the second ran in full: more than one play, less than two.
  EXPECT_GT(sounding, 88200u);
  EXPECT_LT(sounding, 2u * 88200u);
  // One voice: the level never doubles, and the restart left no gap.
  EXPECT_EQ(CountFrames(mixed, kLevel), sounding);
  EXPECT_EQ(LevelSequence(mixed), (std::vector<std::int16_t>{kLevel, 0}));
}

TEST_F(SoundTest, VolumeScalesTheOutputAndChangesAPlayingSoundAtOnce) {
  OpenDevice();
  const int sound = LoadSound("Data02/short.wav", 3, -1);
  SetSoundVolume(64, sound);  // set before playing: 64/255 of full level
  PlaySound(sound, 3, 1);
  ASSERT_TRUE(WaitFor([] { return CountSounding(Mixed()) >= 4096; }));
  SetSoundVolume(255, sound);
  ASSERT_TRUE(WaitFor([] { return CountFrames(Mixed(), kLevel) >= 4096; }));
  SetSoundVolume(128, sound);
  ASSERT_TRUE(WaitFor([] { return CountFrames(Mixed(), kLevel / 2) >= 4096; }));
  SetSoundVolume(0, sound);
  LetMixerRun(8192);
  EXPECT_EQ(IsSoundPlaying(sound), 1) << "volume 0 mutes; it does not stop";
  StopSound(sound);

  // Mixer volumes are 0..128: 64 -> 32, 255 -> 128, 128 -> 64.
  EXPECT_EQ(LevelSequence(Mixed()), (std::vector<std::int16_t>{kLevel / 4, kLevel, kLevel / 2, 0}));
}

TEST_F(SoundTest, LoopingPlaysOnWithoutGapsUntilStopped) {
  OpenDevice();
  const int sound = LoadSound("Data02/short.wav", 3, -1);
  PlaySound(sound, 3, 1);
  ASSERT_TRUE(WaitFor([] { return CountSounding(Mixed()) >= 5 * 4410; }));
  EXPECT_EQ(IsSoundPlaying(sound), 1);
  StopSound(sound);
  EXPECT_EQ(IsSoundPlaying(sound), 0);
  const std::size_t soundingAtStop = CountSounding(Mixed());
  LetMixerRun(8192);

  const std::vector<std::int16_t> mixed = Mixed();
  EXPECT_EQ(LevelSequence(mixed), (std::vector<std::int16_t>{kLevel, 0}));
  EXPECT_EQ(CountSounding(mixed), soundingAtStop) << "nothing sounds after StopSound";
}

TEST_F(SoundTest, DeleteSilencesTheSoundAndItsHandleStaysDead) {
  OpenDevice();
  const int deleted = LoadSound("Data02/long.wav", 3, -1);
  PlaySound(deleted, 3, 1);
  ASSERT_TRUE(WaitFor([] { return CountSounding(Mixed()) >= 2048; }));
  DeleteSound(deleted);
  EXPECT_EQ(IsSoundPlaying(deleted), 0);

  // A new sound gets a new handle (and may reuse the channel); the old handle reaches nothing.
  const int replacement = LoadSound("Data02/short.wav", 3, -1);
  EXPECT_NE(replacement, deleted);
  PlaySound(deleted, 1, 1);
  SetSoundVolume(255, deleted);
  EXPECT_EQ(IsSoundPlaying(deleted), 0);
  EXPECT_EQ(IsSoundPlaying(replacement), 0);
  const std::size_t soundingAfterDelete = CountSounding(Mixed());
  LetMixerRun(8192);
  EXPECT_EQ(CountSounding(Mixed()), soundingAfterDelete);
}

TEST_F(SoundTest, PausedSoundsHoldTheirPlaceAndResume) {
  OpenDevice();
  const int sound = LoadSound("Data02/long.wav", 3, -1);
  PlaySound(sound, 1, 1);
  PauseAllSound(true);
  const std::size_t soundingAtPause = CountSounding(Mixed());
  LetMixerRun(2 * 88200);
  EXPECT_EQ(IsSoundPlaying(sound), 1) << "a paused sound has not finished";
  EXPECT_LE(CountSounding(Mixed()), soundingAtPause + 2048) << "at most the buffer being mixed";
  PauseAllSound(false);
  ASSERT_TRUE(WaitFor([&] { return IsSoundPlaying(sound) == 0; }));
  LetMixerRun(4096);
  EXPECT_EQ(CountSounding(Mixed()), 88200u) << "pausing neither loses nor repeats frames";
}

// 0, -1 and handles never given out do nothing, with or without a device.
TEST_F(SoundTest, InvalidHandlesDoNothing) {
  for (bool headless : {false, true}) {
    InitSound(headless);
    const int valid = LoadSound("Data02/short.wav", 3, -1);
    for (int handle : {0, -1, valid + 1, 12345}) {
      PlaySound(handle, 1, 1);
      PlaySound(handle, 3, 1);
      SetSoundVolume(200, handle);
      StopSound(handle);
      EXPECT_EQ(IsSoundPlaying(handle), 0) << handle;
      DeleteSound(handle);
    }
    DeleteSound(valid);
    DeleteSound(valid);
    EXPECT_EQ(IsSoundPlaying(valid), 0);
    ShutdownSound();
  }
  EXPECT_EQ(LoadSound(nullptr, 3, -1), -1);
}

// Headless, or when no device opens: no message, loading still checks the files, playing is silent.
TEST_F(SoundTest, WithoutADeviceSoundsLoadAndStaySilent) {
  struct Case {
    const char* name;
    bool headless;
    const char* driver;
  };
  for (const Case& without : {Case{"headless", true, "disk"}, Case{"no such driver", false, "no-such-driver"}}) {
    SCOPED_TRACE(without.name);
    EnvironmentOverride driver("SDL_AUDIODRIVER", without.driver);
    testing::internal::CaptureStderr();
    InitSound(without.headless);
    const int sound = LoadSound("Data02/short.wav", 3, -1);
    EXPECT_GT(sound, 0);
    SetSoundVolume(100, sound);
    PlaySound(sound, 3, 1);
    EXPECT_EQ(IsSoundPlaying(sound), 0);
    PauseAllSound(true);
    PauseAllSound(false);
    StopSound(sound);
    DeleteSound(sound);
    // Headless is silent by choice; a window without a device says once that it plays without sound.
    const std::string said = testing::internal::GetCapturedStderr();
    if (without.headless) {
      EXPECT_EQ(said, "");
    } else {
      EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
      EXPECT_NE(said.find("playing without sound"), std::string::npos) << said;
    }

    testing::internal::CaptureStderr();
    EXPECT_EQ(LoadSound("Data02/damaged.wav", 3, -1), -1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Data02/damaged.wav"), std::string::npos);
    ShutdownSound();
  }
}

}  // namespace
