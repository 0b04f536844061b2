#pragma once

#include "engine/animation/keys.h"

namespace sb {

struct Node;
struct World;

// A moment this near the end of something counts as its end, so that sums of frame times that fall
// short by rounding do not cost a frame.
inline constexpr double kTimeTolerance = 1e-5;

// One key list running on one channel of a node.
class Track {
 public:
  Track(World& world, Node& node, Channel channel, Keys keys, Playback playback);

  bool Drives(Channel channel) const;
  bool IsFinished() const { return finished_; }
  Callback TakeEndCallback() { return std::move(playback_.on_end); }
  void Advance(World& world, Node& node, float seconds);

 private:
  Prop PropAt(int index) const { return static_cast<Prop>(static_cast<int>(channel_.first) + index); }
  void Write(World& world, Node& node, const std::array<float, 3>& values) const;
  std::array<float, 3> Sample() const;

  Channel channel_;
  Keys keys_;
  Playback playback_;
  double elapsed_ = 0;
  bool finished_ = false;
};

}  // namespace sb
