#pragma once

#include <string>

#include "engine/base/callback.h"
#include "engine/base/string_map.h"
#include "game/context.h"

namespace sb {

// How long a place that is being entered waits for its pictures at most. Past it, the player would rather
// see a picture arrive late than a screen that does not answer.
inline constexpr double kMostPictureWaitSeconds = 2;

// Holds the fade-in of a place until the display has its pictures, so that no frame of the fade waits for a
// decoder. A fade-in whose pictures are ready begins at once, as if nothing held it. Frames go on being
// drawn meanwhile; keeping input out is for the caller, which has its own lock for the change.
class PictureHold : public Service {
 public:
  // What the holds of this level have been like, for the measures.
  struct Record {
    int held = 0;  // Fade-ins that had to wait at all.
    int timed_out = 0;
    double longest_seconds = 0;
  };

  using Service::Service;

  // Calls `fade_in` once the pictures under `place` are ready, or after the longest wait. A later call for
  // the same place, or `Drop`, takes its place.
  void Then(const std::string& place, Callback fade_in);
  // Forgets the held fade-in of `place`, or with no name of every place.
  void Drop(const std::string& place = "");
  const Record& GetRecord() const { return record_; }

 private:
  struct Hold {
    int id = 0;
    double since = 0;
  };

  void Look(const std::string& place, int id, const Callback& fade_in);

  StringMap<Hold> holds_;
  int holds_begun_ = 0;
  Record record_;
};

}  // namespace sb
