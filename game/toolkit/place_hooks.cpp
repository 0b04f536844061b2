#include "game/toolkit/place_hooks.h"

namespace sb {

void PlaceHooks::ZRMeventAdd(PlaceEvent event, const std::string& place, Callback hook) {
  place_hooks_[{event, place}].push_back(std::move(hook));
}

void PlaceHooks::ZRMeventRun(PlaceEvent event, const std::string& place) {
  const auto found = place_hooks_.find({event, place});
  if (found == place_hooks_.end()) return;
  // By index, because a hook may add to the list.
  for (std::size_t i = 0; i < found->second.size(); ++i) Invoke(found->second[i]);
}

}  // namespace sb
