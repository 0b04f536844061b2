#pragma once

#include <vector>

#include "tools/bake_audio/score.h"

namespace sb::bake_audio {

// A note as it is played, timed in seconds.
struct Stroke {
  double start;
  double end;
  int key;
  int velocity;
};

// Everything that one instrument plays in one role, in order of time.
struct Track {
  Instrument instrument;
  double gain;  // Decibels; keeps the accompaniment under the tune.
  std::vector<Stroke> strokes;
};

// Writes out the figures and second voices and phrases every line, as players would.
std::vector<Track> Arrange(const Score& score);

}  // namespace sb::bake_audio
