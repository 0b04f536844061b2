#pragma once

#include <string>
#include <vector>

#include "game/places/place_module.h"

namespace sb {

class ModuleRegistry;

// A room of the secret game: it hands its morphing objects to the hunt and plays its ambience. The first
// room also offers the hunt's opening tutorials.
class HuntRoom : public PlaceModule {
 public:
  struct Traits {
    std::string name;
    std::string ambience;
    bool offers_tutorials = false;
  };

  HuntRoom(const Context& context, Traits traits) : PlaceModule(context), traits_(std::move(traits)) {}

  void Init() override;
  void Load() override {}
  void PreOpen() override;
  void Open() override;

 private:
  Traits traits_;
};

// The hunt first, then its four rooms, in the order in which they load.
std::vector<std::string> HuntRoomNames();
void RegisterHuntRooms(ModuleRegistry& registry);

}  // namespace sb
