// Sound effects by id, loaded once at start-up, and the background music: one looping track at
// a time, loaded when the requested track changes and released when it is replaced.
#pragma once

// Sound effect ids.
namespace SoundId {
constexpr int HeroineHit = 5;  // an enemy bullet hits the heroine
constexpr int Shot = 11;       // every main and special weapon shot
constexpr int Hit = 12;        // a player shot hits an enemy
constexpr int Explosion = 21;  // an enemy is destroyed or a spawner knocked down
constexpr int Count = 22;      // ids run 0..21
}  // namespace SoundId

// Music ids, requested by the scenes.
namespace MusicId {
constexpr int MiddleStages = 1;  // stages 3 and 4
constexpr int Story = 2;         // opening, time-over and ending scenes
constexpr int LateStages = 4;    // stages 5 to 7
constexpr int Title = 5;         // title scene
constexpr int EarlyStages = 6;   // stages 1 and 2
}  // namespace MusicId

struct SoundFile {
  int id;
  const char* path;
  int volume;  // 0..255
};

constexpr SoundFile kSoundEffectFiles[] = {
    {SoundId::HeroineHit, "Data02/Exp04.wav", 160},
    {SoundId::Shot, "Data02/Shot01.wav", 160},
    {SoundId::Hit, "Data02/Hit01.wav", 160},
    {SoundId::Explosion, "Data02/Exp01.wav", 130},
};

constexpr SoundFile kMusicFiles[] = {
    {MusicId::MiddleStages, "Data03/hageshii36-110124-akumanotwoplatoons-wav.wav", 150},
    {MusicId::Story, "Data03/tanoshii14-100610-nazotokinomorinite-wav.wav", 120},
    {MusicId::LateStages, "Data03/ayashii21-100714-gokukanwakuseiburizun-wav.wav", 200},
    {MusicId::Title, "Data03/tanoshii16-100811-minnnaatsumare-wav.wav", 200},
    {MusicId::EarlyStages, "Data03/tanoshii18-100811-shiaikaishida-wav.wav", 200},
};

// Sound handles indexed by sound id; ids without an effect stay 0, a file that failed to load -1.
struct SoundTable {
  int handle[SoundId::Count] = {};
};

extern SoundTable soundTable;
extern int musicHandle;   // the music now loaded
extern int currentMusic;  // its id; 0 at start

// Loads every effect into its slot and sets its volume.
void LoadSounds();

// Plays the effect once from the start, cutting off a play of it that is still sounding.
void PlaySoundEffect(int id);

// Starts the track `id` looping, unless it is the one already requested. An id without a track
// stops the music; either way `currentMusic` records the id.
void PlayMusic(int id);
