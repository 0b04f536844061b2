/*
 * Measures and reshapes stereo waves in memory. The editing functions change the Wave they are
 * given in place, and several change its length, so a caller must take the size afresh afterwards.
 * AddReverb builds on Reverberate, Loudness and MixInto, and TrimSilence on Peak and Cut. Times in
 * seconds pass through ToFrames, which rounds to the nearest frame and treats negative times as 0.
 */
#include "tools/bake_audio/wave.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sb::bake_audio {
namespace {

constexpr double kLoudnessWindow = 0.1;
constexpr double kSilenceBelowPeak = -54;
constexpr double kReverbSeconds = 1.6;
// The limiter sees this far ahead, and is back to full gain about this long after a peak.
constexpr double kLimiterAttack = 0.0015;
constexpr double kLimiterRelease = 0.04;

double Power(Frame frame) { return (frame.left * frame.left + frame.right * frame.right) / 2.0; }

// Damped combs in parallel, then all-pass diffusers. `skew` detunes one ear against the other.
void Reverberate(const Wave& dry, Wave& wet, float Frame::*channel, size_t skew) {
  // Delays in frames, all of them primes, so that echoes from different lines seldom coincide.
  constexpr std::array<size_t, 6> kCombs = {1123, 1279, 1423, 1559, 1693, 1847};
  constexpr std::array<size_t, 3> kDiffusers = {557, 337, 223};
  constexpr float kDamping = 0.3F;
  constexpr float kDiffusion = 0.6F;
  for (const size_t delay : kCombs) {
    std::vector<float> line(delay + skew);
    // The loss per trip that adds up to 60 dB in 1.6 s: a delay of 0.032 s loses 1.2 dB each time
    // and makes 50 trips.
    const auto feedback = static_cast<float>(FromDecibels(-60 * ToSeconds(delay) / kReverbSeconds));
    float damped = 0;
    for (size_t i = 0; i < dry.size(); ++i) {
      float& cell = line[i % line.size()];
      wet[i].*channel += cell;
      damped = std::lerp(cell, damped, kDamping);
      cell = dry[i].*channel + damped * feedback;
    }
  }
  for (const size_t delay : kDiffusers) {
    std::vector<float> line(delay + skew);
    for (size_t i = 0; i < wet.size(); ++i) {
      float& cell = line[i % line.size()];
      // An all-pass step: it spreads echoes in time yet leaves the strength of each frequency as
      // it was. It works in place, so each diffuser takes the previous one's output.
      const float fed = wet[i].*channel + cell * kDiffusion;
      wet[i].*channel = cell - fed * kDiffusion;
      cell = fed;
    }
  }
}

}  // namespace

size_t ToFrames(double seconds) {
  return static_cast<size_t>(std::lround(std::max(0.0, seconds) * kSampleRate));
}

double ToSeconds(size_t frames) { return static_cast<double>(frames) / kSampleRate; }
double FromDecibels(double decibels) { return std::pow(10, decibels / 20); }
double ToDecibels(double amplitude) { return 20 * std::log10(amplitude); }

double Peak(const Wave& wave) {
  float peak = 0;
  for (const Frame f : wave) peak = std::max({peak, std::abs(f.left), std::abs(f.right)});
  return peak;
}

double Rms(const Wave& wave) {
  double sum = 0;
  for (const Frame frame : wave) sum += Power(frame);
  return wave.empty() ? 0 : std::sqrt(sum / static_cast<double>(wave.size()));
}

double Loudness(const Wave& wave) {
  const size_t window = ToFrames(kLoudnessWindow);
  double sum = 0;
  double most = 0;
  for (size_t i = 0; i < wave.size(); ++i) {
    // A running sum over the last 0.1 s. The result is divided by the whole window even when the
    // wave is shorter, so a steady sound of 0.05 s measures 0.707 of its level.
    sum += Power(wave[i]) - (i >= window ? Power(wave[i - window]) : 0);
    most = std::max(most, sum);
  }
  return std::sqrt(most / static_cast<double>(window));
}

void Scale(Wave& wave, double gain) {
  for (Frame& frame : wave) {
    frame.left *= static_cast<float>(gain);
    frame.right *= static_cast<float>(gain);
  }
}

void MixInto(Wave& target, const Wave& source, double start, double gain, double pan) {
  const size_t offset = ToFrames(start);
  target.resize(std::max(target.size(), offset + source.size()));
  pan = std::clamp(pan, -1.0, 1.0);
  // The squares of the two pan factors add up to 2 at every position: 1 and 1 in the middle, 0 and
  // 1.41 at hard right.
  const auto left = static_cast<float>(gain * std::sqrt(1 - pan));
  const auto right = static_cast<float>(gain * std::sqrt(1 + pan));
  for (size_t i = 0; i < source.size(); ++i) {
    target[offset + i].left += source[i].left * left;
    target[offset + i].right += source[i].right * right;
  }
}

void Cut(Wave& wave, double seconds, double fade) {
  wave.resize(std::min(wave.size(), ToFrames(seconds)));
  const size_t frames = std::min(wave.size(), ToFrames(fade));
  for (size_t i = 0; i < frames; ++i) {
    const float gain = static_cast<float>(i) / static_cast<float>(frames);
    Frame& frame = wave[wave.size() - 1 - i];
    frame = {frame.left * gain, frame.right * gain};
  }
}

void FoldIntoLoop(Wave& wave, double seconds) {
  const size_t length = ToFrames(seconds);
  // With a loop of 4 frames, frames 4 to 9 land on 0, 1, 2, 3, 0, 1, so a tail longer than the
  // loop wraps again. `seconds` must come to at least one frame.
  for (size_t i = length; i < wave.size(); ++i) {
    wave[i % length].left += wave[i].left;
    wave[i % length].right += wave[i].right;
  }
  wave.resize(length);
}

void TrimSilence(Wave& wave) {
  constexpr double kFade = 0.005;
  // Squared, because it is compared with Power. A wholly silent wave gets a floor of 0, which no
  // frame is below, and keeps its length.
  const double floor = std::pow(Peak(wave) * FromDecibels(kSilenceBelowPeak), 2);
  size_t end = wave.size();
  while (end > 0 && Power(wave[end - 1]) < floor) --end;
  Cut(wave, ToSeconds(end) + kFade, kFade);
}

void Limit(Wave& wave, double ceiling) {
  const size_t attack = std::max<size_t>(1, ToFrames(kLimiterAttack));
  // The gain that each frame alone allows.
  std::vector<float> gain(wave.size());
  for (size_t i = 0; i < wave.size(); ++i) {
    const double level = std::max(std::abs(wave[i].left), std::abs(wave[i].right));
    gain[i] = static_cast<float>(level > ceiling ? ceiling / level : 1);
  }
  // The least of the frames to come within the attack, averaged over the attack: every frame of that
  // average is at most the gain of the peak it leads into, so the peak is held and the gain has no step.
  std::vector<float> least(wave.size());
  for (size_t i = 0; i < wave.size(); ++i) {
    least[i] =
        *std::min_element(gain.begin() + static_cast<std::ptrdiff_t>(i),
                          gain.begin() + static_cast<std::ptrdiff_t>(std::min(wave.size(), i + attack + 1)));
  }
  // Frames before the start count as needing no reduction.
  const double window = static_cast<double>(attack + 1);
  double sum = window;
  double held = 1;
  const double recovery = 1 / (kLimiterRelease * kSampleRate);
  for (size_t i = 0; i < wave.size(); ++i) {
    // The average covers `least` from i - attack to i. With an attack of 2 and a gain of 0.4 at
    // frame 10, `least` is 0.4 from frame 8 to 10, and the averages there are 0.8, 0.6 and 0.4.
    sum += least[i] - (i > attack ? least[i - attack - 1] : 1);
    // Falls at once with the average, but rises by only a small share of the gap to 1 each frame:
    // from 0.5 it is back to about 0.82 after 0.04 s.
    held = std::min(sum / window, held + (1 - held) * recovery);
    wave[i] = {wave[i].left * static_cast<float>(held), wave[i].right * static_cast<float>(held)};
  }
}

void AddReverb(Wave& wave, double amount) {
  constexpr size_t kRightEarSkew = 29;
  wave.resize(wave.size() + ToFrames(kReverbSeconds));
  Wave wet(wave.size());
  Reverberate(wave, wet, &Frame::left, 0);
  Reverberate(wave, wet, &Frame::right, kRightEarSkew);
  // Scales the echoes so that their loudness is `amount` times that of the dry wave, however
  // strongly the combs add up.
  MixInto(wave, wet, 0, amount * Loudness(wave) / Loudness(wet));
}

}  // namespace sb::bake_audio
