#pragma once

#include <string>

#include "game/places/place_module.h"
#include "game/script/section.h"

namespace sb {

// The base of a story location. A location states its steps in `Init`, section by section, and gets the
// rest from here: its ambience on every entry, and its first-visit step with the optional remark.
class Location : public PlaceModule {
 public:
  using PlaceModule::PlaceModule;

  void PreOpen() override { StartAmbience(); }
  void Open() override { FirstVisit(); }

 protected:
  // Its name without "rm_".
  std::string Word() const;

  steps::Section Room();
  // Defines the zone ("saltbox1") when first asked for, which is when the traits count.
  steps::Section Zone(const std::string& zone, const steps::ZoneTraits& traits = {});

  void StartAmbience();
  // Marks and raises "opn_<room>" unless it is done.
  void FirstVisit();
};

}  // namespace sb
