#include "game/places/picture_hold.h"

#include <algorithm>
#include <utility>

namespace sb {

void PictureHold::Then(const std::string& place, Callback fade_in) {
  Drop(place);
  // First in line: what was asked for a while ago may have been displaced, or dropped for want of room.
  scene.Preload(place);
  if (scene.ArePicturesReady(place)) {
    Invoke(fade_in);
    return;
  }
  const int id = ++holds_begun_;
  holds_[place] = {id, engine.Now()};
  ++record_.held;
  scene.Defer([this, place, id, fade_in = std::move(fade_in)] { Look(place, id, fade_in); });
}

void PictureHold::Drop(const std::string& place) {
  if (place.empty()) {
    holds_.clear();
  } else if (const auto held = holds_.find(place); held != holds_.end()) {
    holds_.erase(held);
  }
}

// Once a frame, on the game's clock: a slow frame counts towards the wait as much as the player sees it.
void PictureHold::Look(const std::string& place, int id, const Callback& fade_in) {
  const auto held = holds_.find(place);
  if (held == holds_.end() || held->second.id != id) return;
  const double waited = engine.Now() - held->second.since;
  const bool timed_out = waited >= kMostPictureWaitSeconds;
  if (!timed_out && !scene.ArePicturesReady(place)) {
    // Stays first in line: the forecast asks for the place too, after the room and the widgets, and a wish
    // that has waited behind it for a decoder ranks below all that came since, so memory would refuse it.
    scene.Preload(place);
    scene.Defer([this, place, id, fade_in] { Look(place, id, fade_in); });
    return;
  }
  holds_.erase(held);
  record_.longest_seconds = std::max(record_.longest_seconds, waited);
  if (timed_out) ++record_.timed_out;
  Invoke(fade_in);
}

}  // namespace sb
