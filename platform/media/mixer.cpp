/*
 * Mixes the playing streams into one block of stereo samples per call of `Mix`. Each voice pulls
 * samples from its stream through a small buffer, interpolates them to the output rate and adds
 * them under a gain that glides to its target. The setters only note a wish, which the next `Mix`
 * carries out.
 */
#include "platform/media/mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sb {
namespace {

// Sums louder than this are bent towards full scale instead of being cut off.
constexpr float kKnee = 0.8f;

// The bend leaves the knee at the same slope and nears 1 without passing it: 1.0 comes out as
// about 0.95.
float Limited(float sample) {
  const float excess = std::abs(sample) - kKnee;
  return excess <= 0 ? sample : std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), sample);
}

}  // namespace

int Mixer::Start(std::unique_ptr<SoundStream> stream, bool loop, float gain) {
  voices_[++last_voice_] = {.stream = std::move(stream), .loop = loop, .gain = gain, .heard_gain = gain};
  return last_voice_;
}

void Mixer::SetGain(int voice, float gain) {
  if (const auto found = voices_.find(voice); found != voices_.end()) found->second.gain = gain;
}

void Mixer::SetPaused(int voice, bool paused) {
  if (const auto found = voices_.find(voice); found != voices_.end()) found->second.paused = paused;
}

void Mixer::Stop(int voice) {
  if (const auto found = voices_.find(voice); found != voices_.end()) found->second.ending = true;
}

void Mixer::Mix(std::span<StereoSample> block) {
  std::ranges::fill(block, StereoSample{});
  for (auto& [id, voice] : voices_) voice.AddTo(block, rate_);
  // Only after the adding, so that a stopped voice has this block to fade out in.
  std::erase_if(voices_, [](const auto& entry) { return entry.second.ending; });
  for (StereoSample& sample : block) sample = {Limited(sample.left), Limited(sample.right)};
}

StereoSample Mixer::Voice::Next() {
  if (taken == buffered) {
    taken = 0;
    buffered = stream->Read(buffer);
    // Rewound just once: a stream that still gives nothing ends, even when it loops.
    if (buffered == 0 && loop) {
      stream->Rewind();
      buffered = stream->Read(buffer);
    }
    if (buffered == 0) {
      ending = true;
      return {};
    }
  }
  return buffer[taken++];
}

void Mixer::Voice::AddTo(std::span<StereoSample> block, int rate) {
  if (paused && heard_gain == 0) return;
  const float target = paused || ending ? 0 : gain;
  const float gain_step = (target - heard_gain) / block.size();
  // A stream at half the output rate steps by 0.5, so every second output sample reads a new one.
  const double step = static_cast<double>(stream->Rate()) / rate;
  for (StereoSample& sample : block) {
    for (; between >= 1; --between) earlier = std::exchange(later, Next());
    const float share = static_cast<float>(between);
    heard_gain += gain_step;
    sample.left += heard_gain * (earlier.left + (later.left - earlier.left) * share);
    sample.right += heard_gain * (earlier.right + (later.right - earlier.right) * share);
    between += step;
  }
  // Set exactly, as the summed steps may miss zero and a paused voice is skipped only at zero.
  heard_gain = target;
}

}  // namespace sb
