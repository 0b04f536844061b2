/*
 * Parses the melody, chord and key notation of scores into notes and chords timed in eighths. The
 * Take functions each consume what they recognise from the front of a view and leave the rest to
 * the next call, so the order of calls is the grammar. ParseMelody and ParseChords split a line
 * into bars and carry a running time through them, which they return so that a further line can go
 * on from there. Code after a call to Line::Fail counts on it not returning.
 */
#include "tools/bake_audio/notation.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string_view>

namespace sb::bake_audio {
namespace {

constexpr std::string_view kLetters = "CDEFGAB";
constexpr KeySignature kNaturals = {0, 2, 4, 5, 7, 9, 11};
constexpr int kMiddleC = 60;

// Removes `c` from the front of `text` if it is there.
bool Take(std::string_view& text, char c) {
  if (!text.starts_with(c)) return false;
  text.remove_prefix(1);
  return true;
}

// The index returned fits both kNaturals and a KeySignature, which run from C to B as kLetters
// does. Either case is accepted, so TakeKey must look at the case before calling this.
size_t TakeLetter(const Line& line, std::string_view& text) {
  const size_t letter =
      text.empty() ? kLetters.npos : kLetters.find(static_cast<char>(std::toupper(text.front())));
  if (letter == kLetters.npos) line.Fail("expected a note letter at '" + std::string(text) + "'");
  text.remove_prefix(1);
  return letter;
}

int TakePitchClass(const Line& line, std::string_view& text) {
  int pitch = kNaturals[TakeLetter(line, text)];
  if (Take(text, '#')) ++pitch;
  if (Take(text, 'b')) --pitch;
  // Adding an octave first keeps "Cb" from going negative: 0 - 1 + 12 gives 11, while "B#" wraps
  // from 12 to 0.
  return (pitch + kOctave) % kOctave;
}

int TakeKey(const Line& line, const KeySignature& signature, std::string_view& text) {
  const bool sharp = Take(text, '^');
  const bool flat = Take(text, '_');
  const bool altered = sharp || flat || Take(text, '=');
  int key = kMiddleC + (sharp ? 1 : 0) - (flat ? 1 : 0);
  if (!text.empty() && std::islower(text.front())) key += kOctave;
  // An accidental replaces what the key signature says instead of adding to it, and holds for this
  // one note. In G, "F" is 60 + 6 = 66 and "=F" is 65; "^F" is 1 + 5 above 60, again 66.
  key += (altered ? kNaturals : signature)[TakeLetter(line, text)];
  while (Take(text, '\'')) key += kOctave;
  while (Take(text, ',')) key -= kOctave;
  return key;
}

double TakeLength(std::string_view& text) {
  int eighths = 0;
  for (; !text.empty() && std::isdigit(text.front()); text.remove_prefix(1)) {
    eighths = eighths * 10 + (text.front() - '0');
  }
  // No number counts as 1, and a slash halves: "3" is 3 eighths, "3/" is 1.5 and "/" is 0.5. A
  // written 0 also becomes 1.
  return std::max(eighths, 1) * (Take(text, '/') ? 0.5 : 1);
}

// "|" stands between bars, so one at the start or end of the line makes an empty bar and fails.
std::vector<std::vector<std::string>> SplitBars(const Line& line) {
  std::vector<std::vector<std::string>> bars(1);
  for (size_t i = 1; i < line.words.size(); ++i) {
    if (line.words[i] == "|") {
      bars.emplace_back();
    } else {
      bars.back().push_back(line.words[i]);
    }
  }
  if (std::ranges::any_of(bars, [](const auto& bar) { return bar.empty(); })) {
    line.Fail("empty bar");
  }
  return bars;
}

Chord ParseChord(const Line& line, std::string_view text, double start, double length) {
  static const std::map<std::string_view, std::vector<int>> kQualities = {
      {"", {0, 4, 7}},         {"m", {0, 3, 7}},    {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
      {"maj7", {0, 4, 7, 11}}, {"6", {0, 4, 7, 9}}, {"m6", {0, 3, 7, 9}}, {"dim", {0, 3, 6}},
      {"m7b5", {0, 3, 6, 10}}, {"sus", {0, 5, 7}}};
  // "F#m7/C#" is read as root 6, quality "m7" and bass 1. Without a slash the bass is the root.
  const int root = TakePitchClass(line, text);
  const std::string_view name = text.substr(0, text.find('/'));
  const auto quality = kQualities.find(name);
  if (quality == kQualities.end()) line.Fail("unknown kind of chord '" + std::string(name) + "'");
  text.remove_prefix(name.size());
  const int bass = Take(text, '/') ? TakePitchClass(line, text) : root;
  return {start, length, root, bass, quality->second};
}

}  // namespace

// Expects a key no lower than the root, since % keeps the sign. Key 64 over root 9 gives 55 % 12 =
// 7, the fifth.
bool Chord::Contains(int key) const { return std::ranges::count(intervals, (key - root) % kOctave) > 0; }

KeySignature ParseKey(const Line& line, const std::string& name) {
  constexpr std::string_view kOrderOfSharps = "FCGDAEB";
  static const std::map<std::string, int> kSharps = {
      {"Eb", -3}, {"Cm", -3}, {"Bb", -2}, {"Gm", -2}, {"F", -1}, {"Dm", -1}, {"C", 0},
      {"Am", 0},  {"G", 1},   {"Em", 1},  {"D", 2},   {"Bm", 2}, {"A", 3},   {"F#m", 3}};
  const auto found = kSharps.find(name);
  if (found == kSharps.end()) line.Fail("unknown key '" + name + "'");
  KeySignature signature = kNaturals;
  for (int i = 0; i < found->second; ++i) ++signature[kLetters.find(kOrderOfSharps.begin()[i])];
  // Flats come in the reverse order of sharps, so Eb, at -3, lowers B, E and A. The loop for the
  // other sign runs zero times.
  for (int i = 0; i < -found->second; ++i) --signature[kLetters.find(kOrderOfSharps.rbegin()[i])];
  return signature;
}

double ParseMelody(const Line& line, const KeySignature& signature, int bar_length, double start,
                   std::vector<Note>& notes) {
  int number = 0;
  for (const auto& bar : SplitBars(line)) {
    ++number;
    const double end = start + bar_length;
    for (std::string_view text : bar) {
      while (!text.empty()) {
        const bool rest = Take(text, 'z');
        const int key = rest ? 0 : TakeKey(line, signature, text);
        const double length = TakeLength(text);
        if (!rest) notes.push_back({start, length, key});
        start += length;
      }
    }
    // Lengths are multiples of a half, which a double holds exactly, so with such a `start` the
    // comparison needs no tolerance. A note cannot run over a bar line.
    if (start != end) {
      line.Fail("bar " + std::to_string(number) + " is too " + (start < end ? "short" : "long"));
    }
  }
  return start;
}

double ParseChords(const Line& line, int bar_length, double start, std::vector<Chord>& chords) {
  for (const auto& bar : SplitBars(line)) {
    const double share = bar_length / static_cast<double>(bar.size());
    for (size_t i = 0; i < bar.size(); ++i) {
      // Equal neighbours within a bar become one longer chord: "C C G G" in 8 eighths gives two
      // chords of 4. A repeat after a bar line starts a new chord.
      if (i > 0 && bar[i] == bar[i - 1]) {
        chords.back().length += share;
      } else {
        chords.push_back(ParseChord(line, bar[i], start + share * static_cast<double>(i), share));
      }
    }
    // Stepping by the whole bar keeps the rounding of shares, such as 8 / 3, from adding up.
    start += bar_length;
  }
  return start;
}

}  // namespace sb::bake_audio
