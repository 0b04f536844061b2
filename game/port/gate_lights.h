#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/context.h"

namespace sb {

struct GateLightEntry {
  std::string place;  // Where the exit lies.
  std::string focus;  // Its highlight: the exit's name and "_focus".
  bool lit = false;
};

// A finger cannot hover, so each exit that is open to the player has a highlight that pulses by itself.
class GateLights : public Service {
 public:
  using Service::Service;

  // The exits of the active story.
  std::vector<GateLightEntry>& GetCurListGates();
  // Starts the pulses of a room that is being entered.
  void GrmLightOn(const std::string& room_name);
  // An exit has opened or closed.
  void GrmEventLightOn(const std::string& focus);
  void GrmEventLightOff(const std::string& focus);

 private:
  void StartPulse(const std::string& focus);

  // Gathered when first asked for, since the places are not known before.
  std::optional<std::array<std::vector<GateLightEntry>, 3>> list_gates_;
};

}  // namespace sb
