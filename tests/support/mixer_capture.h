// What the mixer hands to the audio device, caught by a post-mix hook on the audio thread, and a
// way to stop the mixer at an exact point of its output. Sound tests wait on these, never on the
// clock: the audio device may run at any pace, and the test process may stall at any moment.
//
// Run the device with SDL's disk driver (SDL_AUDIODRIVER=disk, SDL_DISKAUDIOFILE, and
// SDL_DISKAUDIODELAY for its pace), start the sound platform, then StartMixerCapture().
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/platform.h"
#include "platform/platform_internal.h"

namespace MixerCapture {

struct State {
  std::mutex lock;
  std::condition_variable changed;
  std::vector<std::int16_t> left;  // every mixed frame's left sample, in order
  std::size_t holdAt = 0;          // 0: no hold requested
  bool held = false;
  int watchedSound = 0;            // a sound handle whose end is noted; 0: none
  std::size_t watchedSoundEndedAt = 0;
};

inline State& Shared() {
  static State state;
  return state;
}

// On the audio thread, after each buffer is mixed.
inline void SDLCALL CaptureMixedFrames(void*, Uint8* stream, int length) {
  State& state = Shared();
  const auto* samples = reinterpret_cast<const std::int16_t*>(stream);
  std::lock_guard guard(state.lock);
  for (int frame = 0; frame < length / 4; ++frame) state.left.push_back(samples[frame * 2]);
  if (state.holdAt != 0 && state.left.size() >= state.holdAt) {
    // Pausing from inside the device's own callback: the device's lock is re-entrant, and no
    // further buffer is mixed until the test resumes the sound.
    PauseAllSound(true);
    state.holdAt = 0;
    state.held = true;
  }
  if (state.watchedSound != 0 && state.watchedSoundEndedAt == 0 && IsSoundPlaying(state.watchedSound) == 0) {
    state.watchedSoundEndedAt = state.left.size();
  }
  state.changed.notify_all();
}

}  // namespace MixerCapture

inline void StartMixerCapture() {
  MixerCapture::State& state = MixerCapture::Shared();
  {
    std::lock_guard guard(state.lock);
    state.left.clear();
    state.holdAt = 0;
    state.held = false;
    state.watchedSound = 0;
    state.watchedSoundEndedAt = 0;
  }
  Mix_SetPostMix(MixerCapture::CaptureMixedFrames, nullptr);
}

inline void StopMixerCapture() { Mix_SetPostMix(nullptr, nullptr); }

inline std::vector<std::int16_t> MixedFrames() {
  MixerCapture::State& state = MixerCapture::Shared();
  std::lock_guard guard(state.lock);
  return state.left;
}

inline std::size_t MixedFrameCount() {
  MixerCapture::State& state = MixerCapture::Shared();
  std::lock_guard guard(state.lock);
  return state.left.size();
}

// Waits until the condition (checked under the capture's lock, after every mixed buffer) holds.
// The limit only ends a test whose sound never comes; it is far beyond any healthy run.
inline bool WaitForMixer(const std::function<bool(const MixerCapture::State&)>& condition) {
  MixerCapture::State& state = MixerCapture::Shared();
  std::unique_lock guard(state.lock);
  return state.changed.wait_for(guard, std::chrono::seconds(60), [&] { return condition(state); });
}

// Lets the mixer run on until at least this many more frames have been mixed.
inline bool LetMixerRun(std::size_t frames) {
  const std::size_t target = MixedFrameCount() + frames;
  return WaitForMixer([&](const MixerCapture::State& state) { return state.left.size() >= target; });
}

// Waits until the sound has ended on the audio thread (the watch notes the frame count then).
inline bool WaitUntilSoundEnds(int sound) {
  return WaitForMixer([&](const MixerCapture::State&) { return IsSoundPlaying(sound) == 0; });
}

// The mixer pauses all sound by itself right after the buffer in which the count of mixed frames
// reaches `frames` more than now. Start the sound (or resume it) after asking.
inline void HoldSoundAfter(std::size_t frames) {
  MixerCapture::State& state = MixerCapture::Shared();
  std::lock_guard guard(state.lock);
  state.holdAt = state.left.size() + frames;
  state.held = false;
}

inline bool WaitUntilHeld() {
  return WaitForMixer([](const MixerCapture::State& state) { return state.held; });
}

// Notes the count of mixed frames at the end of the first buffer after which the sound no longer
// plays; the count is read with WatchedSoundEndedAt once WaitUntilSoundEnds returns.
inline void WatchSoundEnd(int sound) {
  MixerCapture::State& state = MixerCapture::Shared();
  std::lock_guard guard(state.lock);
  state.watchedSound = sound;
  state.watchedSoundEndedAt = 0;
}

inline std::size_t WatchedSoundEndedAt() {
  MixerCapture::State& state = MixerCapture::Shared();
  std::lock_guard guard(state.lock);
  return state.watchedSoundEndedAt;
}
