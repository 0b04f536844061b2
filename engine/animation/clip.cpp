/*
 * Looks up clips and their parts by name and turns a clip at a given frame into pose values.
 * `ApplyClipPart` samples each track of a part and stores the result through the reference that
 * `PoseChannel` returns, so that switch alone ties a channel to its field. `ApplyIdle` takes the
 * same path but works out the frame from a clock and blends the samples into the pose it was
 * given. No state is kept here between calls.
 */
#include "engine/animation/clip.h"

#include <algorithm>
#include <cmath>

namespace sb {
namespace {

// At t = 0.5, `kIn` gives 0.25, `kOut` 0.75 and `kBoth` 0.5. `kStep` stays at 0, so the earlier
// key's value holds until the frame reaches the next key.
float Shape(ClipEase ease, float t) {
  switch (ease) {
    case ClipEase::kLinear:
      return t;
    case ClipEase::kIn:
      return t * t;
    case ClipEase::kOut:
      return t * (2 - t);
    case ClipEase::kBoth:
      return t * t * (3 - 2 * t);
    case ClipEase::kStep:
      return 0;
  }
  return t;
}

}  // namespace

// The result points into `clips` and is good only as long as that storage; of several clips with
// one name the first wins.
const ClipData* FindClip(std::span<const ClipData> clips, std::string_view name) {
  const auto found = std::ranges::find(clips, name, &ClipData::name);
  return found == clips.end() ? nullptr : &*found;
}

const ClipPart* FindClipPart(const ClipData& clip, std::string_view tag) {
  const auto found = std::ranges::find(clip.parts, tag, &ClipPart::tag);
  return found == clip.parts.end() ? nullptr : &*found;
}

float& PoseChannel(Pose& pose, ClipChannel channel) {
  switch (channel) {
    case ClipChannel::kX:
      return pose.pos.x;
    case ClipChannel::kY:
      return pose.pos.y;
    case ClipChannel::kAngle:
      return pose.angle;
    case ClipChannel::kScaleX:
      return pose.scale.x;
    case ClipChannel::kScaleY:
      return pose.scale.y;
    case ClipChannel::kRed:
      return pose.color.r;
    case ClipChannel::kGreen:
      return pose.color.g;
    case ClipChannel::kBlue:
      return pose.color.b;
    case ClipChannel::kAlpha:
      break;
  }
  return pose.alpha;
}

// Needs at least one key, and keys sorted by frame, because the search is binary.
float SampleTrack(const ClipTrack& track, float frame) {
  // Finds the first key strictly after `frame`. On a key's exact frame that key is therefore
  // `previous` and t is 0, and the division below can't be by zero, even where two keys share a
  // frame.
  const auto next = std::ranges::upper_bound(track.keys, frame, {}, &ClipKey::frame);
  if (next == track.keys.begin()) return next->value;
  const ClipKey& previous = *std::prev(next);
  if (next == track.keys.end()) return previous.value;
  const float t = (frame - previous.frame) / (next->frame - previous.frame);
  // The later key's ease shapes the segment. With keys 0 at frame 10 and 4 at frame 20, the later
  // one `kIn`, frame 15 gives t = 0.5, shaped to 0.25, and so the value 1.
  return std::lerp(previous.value, next->value, Shape(next->ease, t));
}

void ApplyClipPart(const ClipPart& part, float frame, Pose& pose) {
  for (const ClipTrack& track : part.tracks) PoseChannel(pose, track.channel) = SampleTrack(track, frame);
}

Pose ApplyIdle(const ClipData& idle, double seconds, Pose pose) {
  // A length of zero would make the `fmod` below return NaN.
  if (idle.parts.empty() || idle.frames <= 0) return pose;
  // The phase shifts where the loop starts: 2 seconds with phase 10 in a 90-frame loop is 130,
  // which wraps to frame 40.
  const auto frame = static_cast<float>(std::fmod(seconds * kClipFramesPerSecond + idle.phase, idle.frames));
  for (const ClipTrack& track : idle.parts.front().tracks) {
    const float value = SampleTrack(track, frame);
    float& target = PoseChannel(pose, track.channel);
    // Goes by the order of the enum: channels up to `kAngle` are offsets to add, later ones are
    // factors. A sample of 0 leaves the first group unchanged, a sample of 1 the second, so
    // reordering `ClipChannel` changes the result.
    target = track.channel <= ClipChannel::kAngle ? target + value : target * value;
  }
  return pose;
}

}  // namespace sb
