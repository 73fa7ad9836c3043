/*
 * Reads each section's pattern for one channel, spreads it to sixteenth steps, repeats it to fill
 * the section and joins the sections in the song's order. CheckSong runs this for all four
 * channels and returns the first error it meets. RenderSong sizes the buffer to the whole loop and
 * builds the steps again, ignoring errors. It turns each tonal channel's steps into notes that run
 * from a sounding step to the next non-hold step, and places every step at a sample through
 * StepSample, so swing touches every channel the same way. It then adds drum hits, normalises the
 * peak and only then fades the two ends.
 */
#include "sequencer.h"

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string_view>
#include <vector>

#include "drums.h"
#include "noise_source.h"

namespace {

// Four beats of four steps each; StepSample takes step / 4 as the beat, so both rely on this
// layout.
constexpr int kStepsPerBar = 16;
constexpr double kSongPeak = 0.89;  // about -1 dBFS

enum class Channel { Melody, Harmony, Bass, Drums };
// Indexed by the Channel value, so the two lists must keep the same order.
constexpr const char* kChannelNames[] = {"melody", "harmony", "bass", "drums"};

// One step of a channel after the pattern has been spread out to sixteenths.
struct Step {
  // Hold is the default, so a default-constructed Step continues whatever note came before it.
  enum Kind { Hold, Silence, Sound } kind = Hold;
  std::vector<int> notes;  // the note, or a chord's notes (MIDI numbers)
  std::string drums;       // drum letters
};

struct ChordKind {
  std::string_view name;
  std::vector<int> intervals;
};

// Built once on the first call; a chord kind is looked up by the text after the root's ':'.
const std::vector<ChordKind>& ChordKinds() {
  static const std::vector<ChordKind> kinds = {
      {"M", {0, 4, 7}},      {"m", {0, 3, 7}},     {"7", {0, 4, 7, 10}}, {"M7", {0, 4, 7, 11}},
      {"m7", {0, 3, 7, 10}}, {"d", {0, 3, 6}},     {"+", {0, 4, 8}},     {"s", {0, 5, 7}},
      {"5", {0, 7, 12}},     {"mM7", {0, 3, 7, 11}},
  };
  return kinds;
}

// "C4" is 60. False when the text is not a note.
bool ParseNote(std::string_view text, int& note) {
  // Semitones above C for each letter, indexed by letter - 'A'.
  static constexpr int kLetterSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (text.empty() || text[0] < 'A' || text[0] > 'G') return false;
  int semitone = kLetterSemitones[text[0] - 'A'];
  std::size_t position = 1;
  if (position < text.size() && (text[position] == '#' || text[position] == 'b')) {
    semitone += text[position] == '#' ? 1 : -1;
    ++position;
  }
  // Exactly one octave digit must follow the letter and optional accidental. Example: "Bb3" gives
  // 11 - 1 = 10 and 12 * (3 + 1) + 10 = 58.
  if (position + 1 != text.size() || text[position] < '0' || text[position] > '8') return false;
  note = 12 * (text[position] - '0' + 1) + semitone;
  return true;
}

bool ParseStep(std::string_view token, Channel channel, Step& step) {
  if (token == ".") {
    step.kind = Step::Hold;
    return true;
  }
  if (token == "-") {
    step.kind = Step::Silence;
    return true;
  }
  step.kind = Step::Sound;
  // "." and "-" were handled above, so in drums they carry no letters and produce no hit.
  if (channel == Channel::Drums) {
    for (char letter : token)
      if (!IsDrumLetter(letter)) return false;
    step.drums = token;
    return true;
  }
  const std::size_t colon = token.find(':');
  int root = 0;
  if (!ParseNote(token.substr(0, colon), root)) return false;
  if (colon == std::string_view::npos) {
    step.notes = {root};
    return true;
  }
  // A ':' is accepted only in harmony; a melody or bass chord is a read error.
  if (channel != Channel::Harmony) return false;
  for (const ChordKind& kind : ChordKinds()) {
    if (kind.name == token.substr(colon + 1)) {
      for (int interval : kind.intervals) step.notes.push_back(root + interval);
      return true;
    }
  }
  return false;
}

// Spreads a pattern out to sixteenths. On a bad token, or a bar that is not one bar long, sets
// `error` and returns what was read.
std::vector<Step> ParsePattern(const char* pattern, Channel channel, std::string& error) {
  std::vector<Step> steps;
  if (pattern == nullptr) return steps;
  std::string text = pattern;
  int stepsPerToken = 1;
  const std::size_t firstWord = text.find_first_not_of(' ');
  const std::size_t colon = text.find(": ");
  // A step length is read only when the first word ends with ": ". For "8: A4 ...", firstWord is
  // 0, colon is 1 and the first space is at 2, which is colon + 1. A chord such as "A3:M" has no
  // space after its colon, so it never matches.
  if (firstWord != std::string::npos && colon != std::string::npos &&
      text.find_first_of(" |", firstWord) == colon + 1) {
    const int perBar = std::atoi(text.c_str() + firstWord);
    // The length must divide 16, so only 1, 2, 4, 8 and 16 are accepted; "3:" is an error.
    if (perBar <= 0 || kStepsPerBar % perBar != 0) {
      error = "bad step length \"" + text.substr(firstWord, colon + 1 - firstWord) + "\"";
      return steps;
    }
    stepsPerToken = kStepsPerBar / perBar;
    text.erase(0, colon + 1);
  }
  const bool hasBarLines = text.find('|') != std::string::npos;
  std::istringstream bars(text);
  std::string bar;
  int barNumber = 0;
  while (std::getline(bars, bar, '|')) {
    ++barNumber;
    const std::size_t barStart = steps.size();
    std::istringstream words(bar);
    std::string token;
    while (words >> token) {
      Step step;
      if (!ParseStep(token, channel, step)) {
        error = "cannot read \"" + token + "\" in bar " + std::to_string(barNumber);
        return steps;
      }
      steps.push_back(step);
      Step continuation;
      // With "8:" each token fills two steps. A rest stays silent for both, while a note or drum
      // step is followed by a Hold, so a drum letter sounds only once.
      continuation.kind = step.kind == Step::Silence ? Step::Silence : Step::Hold;
      for (int i = 1; i < stepsPerToken; ++i) steps.push_back(continuation);
    }
    const std::size_t barSteps = steps.size() - barStart;
    // Without bar lines there is no per-bar check, and only ChannelSteps' divisibility check
    // applies.
    if (hasBarLines && barSteps != kStepsPerBar) {
      error = "bar " + std::to_string(barNumber) + " has " + std::to_string(barSteps) + " steps, not " +
              std::to_string(kStepsPerBar);
      return steps;
    }
  }
  return steps;
}

const char* SectionPattern(const Section& section, Channel channel) {
  switch (channel) {
    case Channel::Melody: return section.melody;
    case Channel::Harmony: return section.harmony;
    case Channel::Bass: return section.bass;
    case Channel::Drums: return section.drums;
  }
  return nullptr;
}

// The channel's steps over the whole loop, each section's pattern repeated to fill the section.
std::vector<Step> ChannelSteps(const Song& song, Channel channel, std::string& error) {
  std::vector<Step> steps;
  for (const Section* section : song.order) {
    const int sectionSteps = section->bars * kStepsPerBar;
    std::string patternError;
    const std::vector<Step> pattern = ParsePattern(SectionPattern(*section, channel), channel, patternError);
    // Only the first error is kept. The section is still filled, so a bad pattern keeps the timing
    // of the sections after it.
    if (error.empty() && !patternError.empty())
      error = std::string("section ") + section->name + ", " + kChannelNames[static_cast<int>(channel)] + ": " +
              patternError;
    // Example: a two-bar pattern is 32 steps, and an 8-bar section of 128 steps repeats it four
    // times. A 48-step pattern would be reported here but still wrap by modulo.
    if (error.empty() && !pattern.empty() && sectionSteps % pattern.size() != 0) {
      error = std::string("section ") + section->name + ", " + kChannelNames[static_cast<int>(channel)] + ": " +
              std::to_string(pattern.size()) + " steps do not fill " + std::to_string(sectionSteps);
    }
    for (int i = 0; i < sectionSteps; ++i) {
      if (pattern.empty()) {
        // A section without a pattern for this channel is silent for its full length.
        steps.push_back(Step{Step::Silence, {}, {}});
      } else {
        steps.push_back(pattern[i % pattern.size()]);
      }
    }
  }
  return steps;
}

// At 150 beats a minute one step lasts 0.1 s.
double StepSeconds(const Song& song) { return 60.0 / song.beatsPerMinute / 4.0; }

// Where a step starts. With swing, the first half of each beat stretches and the second half
// shrinks, so off-beat eighths come late and the beats themselves stay in place.
int StepSample(const Song& song, int step) {
  const int beat = step / 4;
  const double withinBeat = step % 4;
  // With swing 0, middle is 2 and the steps stay even. With swing 1, middle is 2.667, so step 2
  // falls two thirds into the beat and step 3 at 3.333.
  const double middle = 2.0 + 2.0 * song.swing / 3.0;
  const double swung =
      withinBeat < 2.0 ? withinBeat * middle / 2.0 : middle + (withinBeat - 2.0) * (4.0 - middle) / 2.0;
  return static_cast<int>(std::lround((beat * 4 + swung) * StepSeconds(song) * kSampleRate));
}

struct Note {
  int startStep;
  int endStep;
  std::vector<int> notes;
};

std::vector<Note> CollectNotes(const std::vector<Step>& steps) {
  std::vector<Note> notes;
  bool sounding = false;
  for (int i = 0; i < static_cast<int>(steps.size()); ++i) {
    const Step& step = steps[i];
    if (step.kind == Step::Hold) continue;
    // Each Sound or Silence step ends the note sounding before it. A note that is never ended runs
    // to the end of the loop, and holds before the first sound are ignored.
    if (sounding) notes.back().endStep = i;
    sounding = step.kind == Step::Sound;
    if (sounding) notes.push_back(Note{i, static_cast<int>(steps.size()), step.notes});
  }
  return notes;
}

// Renders one note into `out` between two sample positions; a chord plays as an arpeggio.
void AddNote(const Song& song, const Instrument& instrument, const std::vector<int>& pitches, int start, int end,
             double level, SampleBuffer& out) {
  const Envelope envelope{instrument.attack, instrument.decay, instrument.sustain, instrument.release};
  const double length = static_cast<double>(end - start) / kSampleRate;
  double phase = 0.0;
  for (int i = start; i < end; ++i) {
    const double time = static_cast<double>(i - start) / kSampleRate;
    double pitch = pitches[0];
    if (pitches.size() > 1) {
      // Steps through the chord tones by elapsed time. At 32 tones a second, a triad cycles about
      // every 0.094 s.
      const int index = static_cast<int>(time * song.arpeggioRate) % static_cast<int>(pitches.size());
      pitch = pitches[index];
    }
    if (instrument.vibratoDepth > 0.0 && time > instrument.vibratoDelay) {
      // Vibrato starts after vibratoDelay and reaches full depth 0.15 s later; the depth is in
      // semitones, added to the pitch.
      const double fadeIn = std::min(1.0, (time - instrument.vibratoDelay) / 0.15);
      pitch += fadeIn * instrument.vibratoDepth *
               std::sin(2.0 * kPi * instrument.vibratoRate * (time - instrument.vibratoDelay));
    }
    const double phaseStep = NoteFrequency(pitch) / kSampleRate;
    phase += phaseStep;
    // Keeps the phase within [0, 1) so long notes do not lose precision.
    phase -= std::floor(phase);
    const double wave = instrument.waveform == Waveform::Pulse ? PulseWave(phase, phaseStep, instrument.duty)
                                                               : TriangleWave(phase);
    out[i] += level * instrument.level * wave * EnvelopeLevel(envelope, time, length);
  }
}

void AddTonalChannel(const Song& song, const Instrument& instrument, const std::vector<Step>& steps,
                     int delaySteps, double level, SampleBuffer& out) {
  const int loopEnd = static_cast<int>(out.size());
  for (const Note& note : CollectNotes(steps)) {
    const int start = StepSample(song, note.startStep + delaySteps);
    // Echoed notes that run past the loop are cut at its end rather than wrapped, and notes
    // starting at or after the end are skipped.
    const int end = std::min(StepSample(song, note.endStep + delaySteps), loopEnd);
    if (start < end) AddNote(song, instrument, note.notes, start, end, level, out);
  }
}

void AddDrumChannel(const Song& song, const std::vector<Step>& steps, SampleBuffer& out) {
  // Seeded anew on each render and shared by all hits in order, so the same song always renders
  // the same drums.
  NoiseSource noise(0xD2u);
  const int loopEnd = static_cast<int>(out.size());
  for (int i = 0; i < static_cast<int>(steps.size()); ++i) {
    for (char letter : steps[i].drums) {
      AddDrumHit(letter, out, StepSample(song, i), loopEnd, song.drumLevel, noise);
    }
  }
}

int TotalSteps(const Song& song) {
  int bars = 0;
  for (const Section* section : song.order) bars += section->bars;
  return bars * kStepsPerBar;
}

}  // namespace

// This matches the buffer length because the total is a whole number of beats, and swing never
// moves a beat.
double SongLength(const Song& song) { return TotalSteps(song) * StepSeconds(song); }

std::string CheckSong(const Song& song) {
  std::string error;
  for (Channel channel : {Channel::Melody, Channel::Harmony, Channel::Bass, Channel::Drums}) {
    // The shared error is only set while still empty, so the first failing channel's message is
    // returned.
    ChannelSteps(song, channel, error);
    if (!error.empty()) return error;
  }
  return error;
}

SampleBuffer RenderSong(const Song& song) {
  SampleBuffer out(StepSample(song, TotalSteps(song)), 0.0);
  std::string ignored;
  const std::vector<Step> melody = ChannelSteps(song, Channel::Melody, ignored);
  AddTonalChannel(song, song.melody, melody, 0, 1.0, out);
  if (song.echoSteps > 0) AddTonalChannel(song, song.melody, melody, song.echoSteps, song.echoLevel, out);
  AddTonalChannel(song, song.harmony, ChannelSteps(song, Channel::Harmony, ignored), 0, 1.0, out);
  AddTonalChannel(song, song.bass, ChannelSteps(song, Channel::Bass, ignored), 0, 1.0, out);
  AddDrumChannel(song, ChannelSteps(song, Channel::Drums, ignored), out);
  // Normalising before the fade leaves the peak where NormalizePeak set it, unless the peak falls
  // within the 2 ms edges.
  NormalizePeak(out, kSongPeak);
  FadeEnds(out, 0.002);
  return out;
}
