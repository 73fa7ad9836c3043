// Sound handles and playback, heard through the mixer's final output. The device is SDL's disk
// driver writing into the test's folder a few times faster than real time; a post-mix hook keeps
// every mixed frame. Test sounds are constant (DC) levels, so the output shows exactly how many
// frames of a sound were mixed, at which volume, and whether two plays of one sound ever
// overlapped. Every check waits on the mixer or the device, never on the clock: where a sound
// must still be playing when looked at, the sound is held first.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "frozen_clock.h"
#include "platform/platform.h"
#include "platform/platform_internal.h"
#include "support/environment_override.h"
#include "support/mixer_capture.h"
#include "support/temp_folder.h"
#include "support/test_sounds.h"

namespace {

namespace fs = std::filesystem;

constexpr std::int16_t kLevel = 8000;
constexpr std::size_t kLongFrames = 88200;  // long.wav: 2 s

std::size_t CountFrames(const std::vector<std::int16_t>& frames, std::int16_t value) {
  return static_cast<std::size_t>(std::count(frames.begin(), frames.end(), value));
}

std::size_t CountSounding(const std::vector<std::int16_t>& frames) {
  return frames.size() - CountFrames(frames, 0);
}

std::size_t SoundingFrameCount() { return CountSounding(MixedFrames()); }

// The levels in order of appearance from the first sounding frame on, runs collapsed: {8000, 4000, 0}.
std::vector<std::int16_t> LevelSequence(const std::vector<std::int16_t>& frames) {
  std::vector<std::int16_t> levels;
  for (std::int16_t frame : frames) {
    if (levels.empty() ? frame != 0 : levels.back() != frame) levels.push_back(frame);
  }
  return levels;
}

class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(folder_.Path() / "Data02");
    WriteConstantWav("Data02/short.wav", 4410, kLevel);        // 0.1 s
    WriteConstantWav("Data02/long.wav", kLongFrames, kLevel);  // 2 s
    std::ofstream("Data02/damaged.wav", std::ios::binary) << "RIFF\x10\0\0\0WAVEjunkjunkjunk";
    {
      std::ofstream truncated("Data02/truncated.wav", std::ios::binary);
      truncated << "RIFF";
    }
    ConfigureArchives(true, "dat", "");
  }

  void TearDown() override {
    StopMixerCapture();
    ShutdownSound();
    CloseArchives();
  }

  // Opens the disk device and starts capturing the mixed output.
  void OpenDevice() {
    InitSound(false);
    ASSERT_NE(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "the disk audio driver did not open";
    StartMixerCapture();
  }

  // Frames the device has played, paused or not: the disk driver writes silence while paused.
  std::size_t DeviceFrameCount() const {
    std::error_code missing;
    const auto bytes = fs::file_size(deviceFile_, missing);
    return missing ? 0 : static_cast<std::size_t>(bytes) / 4;
  }

  // Waits until the device has played this many more frames, mixed or not.
  void LetDeviceRun(std::size_t frames) const {
    const std::size_t target = DeviceFrameCount() + frames;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (DeviceFrameCount() < target) {
      ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "the audio device stopped playing";
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  // The long sound is paused ten buffers in (by the audio thread itself, so at an exact point), and
  // the short one is started while paused. The device plays on in silence for longer than both
  // sounds last; after resuming, both play to their ends, overlapping, with no frame lost or repeated.
  void PauseMidSoundThenResume() {
    const int held = LoadSound("Data02/long.wav", 3, -1);
    const int startedWhilePaused = LoadSound("Data02/short.wav", 3, -1);
    HoldSoundAfter(10 * 1024);
    PlaySound(held, 1, 1);
    ASSERT_TRUE(WaitUntilHeld());
    PlaySound(startedWhilePaused, 1, 1);
    const std::size_t soundingAtPause = SoundingFrameCount();
    ASSERT_GE(soundingAtPause, 10u * 1024u);
    ASSERT_LT(soundingAtPause, kLongFrames);
    ASSERT_NO_FATAL_FAILURE(LetDeviceRun(2 * kLongFrames));
    EXPECT_EQ(IsSoundPlaying(held), 1) << "a paused sound has not finished";
    EXPECT_EQ(IsSoundPlaying(startedWhilePaused), 1) << "a sound started while paused waits";
    EXPECT_EQ(SoundingFrameCount(), soundingAtPause) << "nothing sounds while paused";

    PauseAllSound(false);
    ASSERT_TRUE(WaitUntilSoundEnds(held));
    ASSERT_TRUE(LetMixerRun(4096));
    const std::vector<std::int16_t> mixed = MixedFrames();
    EXPECT_EQ(CountSounding(mixed), kLongFrames) << "pausing neither loses nor repeats frames";
    EXPECT_EQ(CountFrames(mixed, 2 * kLevel), 4410u) << "the short sound, over the long one";
  }

  TemporaryFolder folder_{"sound"};
  WorkingFolder workingFolder_{folder_.Path()};
  std::string deviceFile_ = folder_ / "device.raw";
  EnvironmentOverride driver_{"SDL_AUDIODRIVER", "disk"};
  EnvironmentOverride diskFile_{"SDL_DISKAUDIOFILE", deviceFile_};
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

TEST_F(SoundTest, PlayOnceMixesTheWholeSoundExactlyOnceThenStops) {
  OpenDevice();
  const int sound = LoadSound("Data02/long.wav", 3, -1);
  PauseAllSound(true);  // held, so that it is surely still playing when looked at
  PlaySound(sound, 1, 1);
  EXPECT_EQ(IsSoundPlaying(sound), 1);
  PauseAllSound(false);
  ASSERT_TRUE(WaitUntilSoundEnds(sound));
  ASSERT_TRUE(LetMixerRun(4096));
  const std::vector<std::int16_t> mixed = MixedFrames();
  EXPECT_EQ(CountFrames(mixed, kLevel), kLongFrames);
  EXPECT_EQ(CountSounding(mixed), kLongFrames);
}

TEST_F(SoundTest, PlayingAgainRestartsFromTheStartWithoutOverlapping) {
  OpenDevice();
  const int sound = LoadSound("Data02/long.wav", 3, -1);
  HoldSoundAfter(2048);
  PlaySound(sound, 1, 1);
  ASSERT_TRUE(WaitUntilHeld());
  ASSERT_EQ(IsSoundPlaying(sound), 1);
  PlaySound(sound, 1, 1);
  PauseAllSound(false);
  ASSERT_TRUE(WaitUntilSoundEnds(sound));
  ASSERT_TRUE(LetMixerRun(4096));

  const std::vector<std::int16_t> mixed = MixedFrames();
  const std::size_t sounding = CountSounding(mixed);
  // The first play was cut short and the second ran in full: more than one play, less than two.
  EXPECT_GT(sounding, kLongFrames);
  EXPECT_LT(sounding, 2u * kLongFrames);
  // One voice: the level never doubles, and the restart left no gap.
  EXPECT_EQ(CountFrames(mixed, kLevel), sounding);
  EXPECT_EQ(LevelSequence(mixed), (std::vector<std::int16_t>{kLevel, 0}));
}

TEST_F(SoundTest, VolumeScalesTheOutputAndChangesAPlayingSoundAtOnce) {
  OpenDevice();
  const int sound = LoadSound("Data02/short.wav", 3, -1);
  SetSoundVolume(64, sound);  // set before playing: 64/255 of full level
  PlaySound(sound, 3, 1);
  const auto levelMixed = [](std::int16_t level) {
    return WaitForMixer([level](const MixerCapture::State& state) { return CountFrames(state.left, level) >= 4096; });
  };
  ASSERT_TRUE(levelMixed(kLevel / 4));
  SetSoundVolume(255, sound);
  ASSERT_TRUE(levelMixed(kLevel));
  SetSoundVolume(128, sound);
  ASSERT_TRUE(levelMixed(kLevel / 2));
  SetSoundVolume(0, sound);
  ASSERT_TRUE(LetMixerRun(8192));
  EXPECT_EQ(IsSoundPlaying(sound), 1) << "volume 0 mutes; it does not stop";
  StopSound(sound);

  // Mixer volumes are 0..128: 64 -> 32, 255 -> 128, 128 -> 64.
  EXPECT_EQ(LevelSequence(MixedFrames()), (std::vector<std::int16_t>{kLevel / 4, kLevel, kLevel / 2, 0}));
}

TEST_F(SoundTest, LoopingPlaysOnWithoutGapsUntilStopped) {
  OpenDevice();
  const int sound = LoadSound("Data02/short.wav", 3, -1);
  PlaySound(sound, 3, 1);
  ASSERT_TRUE(WaitForMixer([](const MixerCapture::State& state) { return CountSounding(state.left) >= 5 * 4410; }));
  EXPECT_EQ(IsSoundPlaying(sound), 1);
  StopSound(sound);
  EXPECT_EQ(IsSoundPlaying(sound), 0);
  const std::size_t soundingAtStop = SoundingFrameCount();
  ASSERT_TRUE(LetMixerRun(8192));

  const std::vector<std::int16_t> mixed = MixedFrames();
  EXPECT_EQ(LevelSequence(mixed), (std::vector<std::int16_t>{kLevel, 0}));
  EXPECT_EQ(CountSounding(mixed), soundingAtStop) << "nothing sounds after StopSound";
}

TEST_F(SoundTest, DeleteSilencesTheSoundAndItsHandleStaysDead) {
  OpenDevice();
  const int deleted = LoadSound("Data02/long.wav", 3, -1);
  PlaySound(deleted, 3, 1);
  ASSERT_TRUE(WaitForMixer([](const MixerCapture::State& state) { return CountSounding(state.left) >= 2048; }));
  DeleteSound(deleted);
  EXPECT_EQ(IsSoundPlaying(deleted), 0);

  // A new sound gets a new handle (and may reuse the channel); the old handle reaches nothing.
  const int replacement = LoadSound("Data02/short.wav", 3, -1);
  EXPECT_NE(replacement, deleted);
  PlaySound(deleted, 1, 1);
  SetSoundVolume(255, deleted);
  EXPECT_EQ(IsSoundPlaying(deleted), 0);
  EXPECT_EQ(IsSoundPlaying(replacement), 0);
  const std::size_t soundingAfterDelete = SoundingFrameCount();
  ASSERT_TRUE(LetMixerRun(8192));
  EXPECT_EQ(SoundingFrameCount(), soundingAfterDelete);
}

TEST_F(SoundTest, PausedSoundsHoldTheirPlaceAndResume) {
  OpenDevice();
  PauseMidSoundThenResume();
}

// SDL's millisecond clock starts from 0 whenever SDL starts, and SDL_mixer 2.6 stores the clock
// as its channel pause mark, reading 0 as "not paused": its pause is lost in SDL's first
// millisecond. Here the clock is held at 0 for the whole test.
TEST_F(SoundTest, APauseWhileSdlsClockReadsZeroHoldsToo) {
  FrozenSdlClock frozen;
  SDL_Quit();  // the millisecond clock starts again with the next start of SDL
  OpenDevice();
  ASSERT_EQ(SDL_GetTicks(), 0u) << "the clock was not held at its start";
  PauseMidSoundThenResume();
  EXPECT_EQ(SDL_GetTicks(), 0u);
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

// Headless, or when no device opens, or when the device cannot be opened: loading still checks
// the files, playing is silent.
TEST_F(SoundTest, WithoutADeviceSoundsLoadAndStaySilent) {
  struct Case {
    const char* name;
    bool headless;
    const char* driver;
    const char* deviceFile = nullptr;  // where the disk driver writes instead of the test's file
    const char* reason = "";           // a part of the message: what stopped the device
  };
  // The disk driver starts, and then cannot create its file in a folder that does not exist.
  constexpr const char* kUnwritable = "no-such-folder/device.raw";
  const Case cases[] = {
      {"headless", true, "disk"},
      {"no such driver", false, "no-such-driver"},
      {"a device that cannot be opened", false, "disk", kUnwritable, "the sound device cannot be opened"},
      {"headless, which never opens the device", true, "disk", kUnwritable},
  };
  for (const Case& without : cases) {
    SCOPED_TRACE(without.name);
    EnvironmentOverride driver("SDL_AUDIODRIVER", without.driver);
    EnvironmentOverride deviceFile("SDL_DISKAUDIOFILE",
                                   without.deviceFile != nullptr ? without.deviceFile : deviceFile_);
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
      EXPECT_NE(said.find(without.reason), std::string::npos) << said;
    }

    testing::internal::CaptureStderr();
    EXPECT_EQ(LoadSound("Data02/damaged.wav", 3, -1), -1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Data02/damaged.wav"), std::string::npos);
    ShutdownSound();
  }
}

}  // namespace
