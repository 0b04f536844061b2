/*
 * Plays a key list on one or more neighbouring properties of a node. The constructor reads the
 * current values and settles the list so that it is sorted, not empty and starts no later than
 * time 0; `Advance` and `Sample` rely on that. Each `Advance` adds the time, samples the list and
 * writes the values. Reaching the end just sets a flag, and the ticker then takes the callback and
 * removes the track.
 */
#include "engine/animation/track.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node_properties.h"

namespace sb {

Track::Track(World& world, Node& node, Channel channel, Keys keys, Playback playback)
    : channel_(channel), keys_(std::move(keys)), playback_(std::move(playback)) {
  Key start(0, Ease::kLinear, 0);
  for (int i = 0; i < channel_.count; ++i) {
    start.value.at(i) = ReadProperty(world, node, PropAt(i)).value_or(Value()).Number();
    if (!playback_.relative) continue;
    // With a property at 100, a relative key of 20 becomes 120, so sampling needs no notion of
    // relative keys.
    for (Key& key : keys_) key.value[i] += start.value[i];
  }
  // Stable, so keys that share a time keep their order and make a jump to the last of them.
  std::ranges::stable_sort(keys_, {}, &Key::time);
  if (keys_.empty() || keys_.front().time > 0) {
    // Lets a list that starts later set out from the present value: a lone key of 1 at 0.5 seconds
    // glides there from wherever the property is.
    keys_.insert(keys_.begin(), start);
  } else {
    Write(world, node, keys_.front().value);
  }
}

bool Track::Drives(Channel channel) const {
  const int own = static_cast<int>(channel_.first);
  const int other = static_cast<int>(channel.first);
  // Tests two half-open ranges for overlap. A channel on properties 4 and 5 overlaps one that
  // starts at 5, but not one that starts at 6.
  return own < other + channel.count && other < own + channel_.count;
}

void Track::Advance(World& world, Node& node, float seconds) {
  const double length = keys_.back().time;
  elapsed_ += seconds;
  if (playback_.loop && length > 0) {
    // Carries the overshoot into the next round: 1.05 of a 1-second loop becomes 0.05.
    elapsed_ = std::fmod(elapsed_, length);
  } else if (elapsed_ >= length - kTimeTolerance) {
    elapsed_ = length;
    // A loop of zero length also gets here; it holds its value and does not finish.
    finished_ = !playback_.loop;
  }
  Write(world, node, Sample());
}

std::array<float, 3> Track::Sample() const {
  const auto next = std::ranges::upper_bound(keys_, static_cast<float>(elapsed_), {}, &Key::time);
  // At the full length no key lies ahead, so the last key's value comes out exactly, without
  // interpolation.
  if (next == keys_.end()) return keys_.back().value;
  if (next == keys_.begin()) return next->value;
  const Key& from = *(next - 1);
  const float share =
      Eased(next->ease, (static_cast<float>(elapsed_) - from.time) / (next->time - from.time));
  std::array<float, 3> values{};
  for (int i = 0; i < channel_.count; ++i)
    values[i] = from.value[i] + (next->value[i] - from.value[i]) * share;
  return values;
}

void Track::Write(World& world, Node& node, const std::array<float, 3>& values) const {
  for (int i = 0; i < channel_.count; ++i) WriteProperty(world, node, PropAt(i), values[i]);
}

}  // namespace sb
