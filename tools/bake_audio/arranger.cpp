#include "tools/bake_audio/arranger.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

#include "tools/bake_audio/random.h"

namespace sb::bake_audio {
namespace {

// The lowest keys of the registers. A chord is always voiced within one octave from
// kChordRegister, so its voices move by the smallest steps.
constexpr int kBassRegister = 36;
constexpr int kArpeggioRegister = 45;
constexpr int kChordRegister = 53;

constexpr double kEpsilon = 1e-6;
constexpr double kRingOutSeconds = 2.5;
constexpr double kSlowingBars = 2;
constexpr double kSlowing = 0.45;  // The last beat is longer by this fraction.

int InRegister(int pitch_class, int lowest) {
  return lowest + ((pitch_class - lowest) % kOctave + kOctave) % kOctave;
}

const Chord& ChordAt(const Theme& theme, double time) {
  return *std::find_if(theme.chords.rbegin(), theme.chords.rend(),
                       [time](const Chord& chord) { return chord.start <= time + kEpsilon; });
}

std::vector<int> StepKeys(char step, const Chord& chord, bool chord_begins) {
  const int third = chord.intervals[1];
  const int fifth = chord.intervals[2];
  if (step == 'C') {
    std::vector<int> keys;
    for (const int interval : chord.intervals) {
      keys.push_back(InRegister(chord.root + interval, kChordRegister));
    }
    return keys;
  }
  if (step == 'F' && !chord_begins) return {InRegister(chord.root + fifth, kBassRegister)};
  if (step == 'B' || step == 'F' || step == 'x') return {InRegister(chord.bass, kBassRegister)};
  const int colour = chord.intervals.size() > 3 ? chord.intervals[3] : kOctave;
  const std::array arpeggio = {0, fifth, colour, kOctave + third, kOctave + fifth, 2 * kOctave};
  return {InRegister(chord.root, kArpeggioRegister) + arpeggio[static_cast<size_t>(step - '1')]};
}

std::vector<Note> FigureNotes(const Player& player, const Theme& theme, int bar_length) {
  const std::string& figure = player.figure;
  const double step = bar_length / static_cast<double>(figure.size());
  std::vector<Note> notes;
  for (size_t i = 0; static_cast<double>(i) * step < theme.length - kEpsilon; ++i) {
    const size_t index = i % figure.size();
    if (figure[index] == '-' || figure[index] == '.') continue;
    const size_t held = std::min(figure.find_first_not_of('-', index + 1), figure.size()) - index;
    double time = static_cast<double>(i) * step;
    const double end = time + static_cast<double>(held) * step;
    // A held step is struck anew when the chord changes under it.
    while (time < end - kEpsilon) {
      const Chord& chord = ChordAt(theme, time);
      const double chord_end = chord.start + chord.length;
      const double stop = player.instrument.rings ? chord_end : std::min(end, chord_end);
      for (const int key : StepKeys(figure[index], chord, time < chord.start + kEpsilon)) {
        notes.push_back({time, stop - time, key});
      }
      time = stop;
    }
  }
  return notes;
}

// Follows the tune on the nearest chord tone at least a third below it.
std::vector<Note> SecondVoice(const Theme& theme) {
  constexpr int kMinorThird = 3;
  constexpr int kTritone = 6;
  std::vector<Note> notes;
  for (Note note : theme.lines.at("tune")) {
    const Chord& chord = ChordAt(theme, note.start);
    const bool joins = !notes.empty() && notes.back().start + notes.back().length == note.start &&
                       notes.back().start >= chord.start;
    if (joins && !chord.Contains(note.key)) {  // Hold still under a passing note.
      notes.back().length += note.length;
      continue;
    }
    int below = kMinorThird;
    while (below == kTritone || !chord.Contains(note.key - below)) ++below;
    note.key -= below;
    notes.push_back(note);
  }
  return notes;
}

std::vector<Note> NotesOf(const Player& player, const Theme& theme, int bar_length) {
  if (player.role == Player::Role::kFigure) return FigureNotes(player, theme, bar_length);
  std::vector<Note> notes =
      player.role == Player::Role::kSecond ? SecondVoice(theme) : theme.lines.at(player.part);
  for (Note& note : notes) note.key += player.instrument.shift;
  return notes;
}

// Decibels under the tune. Chords are three or four notes at once, so they give way most.
double RoleGain(const Player& player) {
  if (player.role == Player::Role::kSecond) return -6;
  if (player.role == Player::Role::kLine) return player.part == "counter" ? -4.5 : 0;
  return player.figure.find('C') == std::string::npos ? -7 : -13;
}

// Every four bars swell and subside, first beats are leant on, and no two notes are quite alike.
int Velocity(const Note& note, int bar_length, double force, Random& random) {
  constexpr double kMezzoPiano = 68;
  constexpr double kSwell = 12;
  constexpr double kAccent = 6;
  constexpr double kUnevenness = 4;
  const double swell = std::abs(std::sin(std::numbers::pi * note.start / (4 * bar_length)));
  const double accent = std::fmod(note.start + kEpsilon, bar_length) < 2 * kEpsilon ? kAccent : 0;
  const double velocity = kMezzoPiano + kSwell * swell + accent + kUnevenness * random.Signed();
  return std::clamp(static_cast<int>(velocity * force), 1, 127);
}

// Turns eighths into seconds. A piece that ends slows down and leaves time for its last chord.
class Conductor {
 public:
  explicit Conductor(const Score& score) {
    for (const Section& section : score.sections) total_ += section.theme.length;
    slowing_span_ = score.loops ? 0 : kSlowingBars * score.bar_length;
    eighth_ = (score.seconds - (score.loops ? 0 : kRingOutSeconds)) / Stretched(total_);
  }

  double Seconds(double time) const { return Stretched(time) * eighth_; }

 private:
  double Stretched(double time) const {
    const double into = time - (total_ - slowing_span_);
    if (slowing_span_ == 0 || into <= 0) return time;
    return time + kSlowing * into * into / (2 * slowing_span_);
  }

  double total_ = 0;
  double slowing_span_ = 0;
  double eighth_ = 0;
};

// A key must be up before it is struck again, or the old release would end the new note.
void SeparateRepeats(std::vector<Stroke>& strokes) {
  constexpr double kGap = 0.02;
  std::ranges::stable_sort(strokes, {}, &Stroke::start);
  std::map<int, Stroke*> last;
  for (Stroke& stroke : strokes) {
    if (Stroke* before = last[stroke.key]) {
      before->end = std::max(before->start, std::min(before->end, stroke.start - kGap));
    }
    last[stroke.key] = &stroke;
  }
}

}  // namespace

std::vector<Track> Arrange(const Score& score) {
  constexpr double kLooseness = 0.007;
  constexpr double kRingOn = 0.3;
  const Conductor conductor(score);
  Random random(score.sections.size());
  std::map<std::tuple<int, int, double>, Track> tracks;
  double origin = 0;
  for (const Section& section : score.sections) {
    for (const Player& player : section.players) {
      const Instrument& instrument = player.instrument;
      const double gain = RoleGain(player) + instrument.gain;
      Track& track = tracks[{instrument.program, instrument.drum, gain}];
      track.instrument = instrument;
      track.gain = gain;
      for (const Note& note : NotesOf(player, section.theme, score.bar_length)) {
        const double late = kLooseness * (1 + random.Signed());
        const int key = note.key + player.octave_shift + section.transposition;
        track.strokes.push_back(
            {conductor.Seconds(origin + note.start) + late,
             conductor.Seconds(origin + note.start + note.length) + (instrument.rings ? kRingOn : 0),
             instrument.drum != 0 ? instrument.drum : key,
             Velocity(note, score.bar_length, section.force, random)});
      }
    }
    origin += section.theme.length;
  }
  std::vector<Track> result;
  for (auto& [id, track] : tracks) {
    SeparateRepeats(track.strokes);
    result.push_back(std::move(track));
  }
  return result;
}

}  // namespace sb::bake_audio
