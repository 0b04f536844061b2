#pragma once

#include <cstddef>
#include <vector>

namespace sb::bake_audio {

constexpr int kSampleRate = 44100;

struct Frame {
  float left = 0;
  float right = 0;
};

// Stereo sound at kSampleRate; full scale is 1.
using Wave = std::vector<Frame>;

size_t ToFrames(double seconds);
double ToSeconds(size_t frames);
double FromDecibels(double decibels);
double ToDecibels(double amplitude);

double Peak(const Wave& wave);
double Rms(const Wave& wave);
// The RMS of the loudest tenth of a second: how loud a short sound seems.
double Loudness(const Wave& wave);

void Scale(Wave& wave, double gain);
// Adds `source` to `target`, which grows as needed. `pan` runs from -1 (left) to 1.
void MixInto(Wave& target, const Wave& source, double start, double gain = 1, double pan = 0);
// Shortens the wave to at most `seconds`, fading out over the last `fade` seconds.
void Cut(Wave& wave, double seconds, double fade);
// Makes a loop: whatever rings on past `seconds` is heard at the start, as it would be on a repeat.
void FoldIntoLoop(Wave& wave, double seconds);
void TrimSilence(Wave& wave);
// Turns down only the moments that would rise above `ceiling` (full scale is 1), gliding into and out
// of each, so that a click's peak no longer sets the level of all that follows it.
void Limit(Wave& wave, double ceiling);
// Adds a hall's reverberation, `amount` being its loudness relative to the dry sound.
void AddReverb(Wave& wave, double amount);

}  // namespace sb::bake_audio
