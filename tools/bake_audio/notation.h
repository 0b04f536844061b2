#pragma once

#include <array>
#include <vector>

#include "tools/bake_audio/source_text.h"

namespace sb::bake_audio {

constexpr int kOctave = 12;

// The semitones above C of the letters C to B in a key.
using KeySignature = std::array<int, 7>;

// Musical time is counted in eighth notes; pitches are MIDI keys.
struct Note {
  double start;
  double length;
  int key;
};

struct Chord {
  double start;
  double length;
  int root;  // Semitones above C, as is `bass`.
  int bass;
  std::vector<int> intervals;  // Root, third, fifth and perhaps one more.

  bool Contains(int key) const;
};

KeySignature ParseKey(const Line& line, const std::string& name);

// These read the words of `line` after its first as bars, each `bar_length` eighths long, append
// them from the time `start` on, and return the time at which they end.
double ParseMelody(const Line& line, const KeySignature& signature, int bar_length, double start,
                   std::vector<Note>& notes);
double ParseChords(const Line& line, int bar_length, double start, std::vector<Chord>& chords);

}  // namespace sb::bake_audio
