#pragma once

#include <map>
#include <vector>

#include "engine/assets/scene_data.h"
#include "tools/bake/parse.h"

namespace sb::bake {

// The keys of one part in one clip, as they are written.
class PartTracks {
 public:
  // `rest` is the pose in the file, `start` the pose before this clip moves anything.
  PartTracks(const Pose& rest, const Pose& start) : rest_(rest), start_(start) {}

  // Adds the track or stock motion that `statement` gives from word `first` on. Its frames count
  // from `offset`, and a motion without frames takes `length`.
  void Add(const Statement& statement, std::size_t first, float offset, float length);

  void AddKey(ClipChannel channel, const ClipKey& key) { keys_[channel].push_back(key); }

  // Gives the channel a key if it has none, so that the clip decides it too.
  void Hold(ClipChannel channel);

  const Pose& rest() const { return rest_; }
  std::vector<ClipTrack> Tracks() const;

 private:
  void AddKeys(const Statement& statement, std::size_t first, float offset);
  void AddMotion(const Statement& statement, std::size_t first, float offset, float length);
  float Latest(ClipChannel channel);

  Pose rest_;
  Pose start_;
  std::map<ClipChannel, std::vector<ClipKey>> keys_;
};

// "FROM-TO".
FloatRange ParseFrames(const std::string& text, const SourcePlace& place);

}  // namespace sb::bake
