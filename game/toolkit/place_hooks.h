#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/context.h"

namespace sb {

enum class PlaceEvent {
  kPreOpenBefore,
  kPreOpenAfter,
  kOpenBefore,
  kOpenAfter,
  kPreCloseBefore,
  kPreCloseAfter,
  kCloseBefore,
  kCloseAfter
};

// Callbacks around the life-cycle calls of a room, zone or compound-item close-up, for features that
// must follow a place without touching its module. They stay until the level ends.
class PlaceHooks : public Service {
 public:
  using Service::Service;

  void ZRMeventAdd(PlaceEvent event, const std::string& place, Callback hook);
  // In the order added; a hook added meanwhile runs too.
  void ZRMeventRun(PlaceEvent event, const std::string& place);

 private:
  std::map<std::pair<PlaceEvent, std::string>, std::vector<Callback>> place_hooks_;
};

}  // namespace sb
