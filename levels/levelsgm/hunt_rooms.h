#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/places/place_module.h"

namespace sb {

class ModuleRegistry;

// A room of a morphing hunt: it hands its morphing objects to the hunt of its level and plays its ambience.
// The first room of the secret game also offers the hunt's opening tutorials.
class HuntRoom : public PlaceModule {
 public:
  struct Traits {
    std::string name;
    std::string ambience;
    bool offers_tutorials = false;
  };

  // `level` and `hunt` name the level that lists the room and the hunt module that takes its objects.
  HuntRoom(const Context& context, std::string level, std::string hunt, Traits traits)
      : PlaceModule(context), level_(std::move(level)), hunt_(std::move(hunt)), traits_(std::move(traits)) {}

  void Init() override;
  void PreOpen() override;
  void Open() override;

 private:
  std::string level_;
  std::string hunt_;
  Traits traits_;
};

// Registers the rooms of the hunt `hunt` in `level`.
void RegisterMorphRooms(ModuleRegistry& registry, const std::string& level, const std::string& hunt,
                        std::span<const HuntRoom::Traits> rooms);

// The hunt first, then its four rooms, in the order in which they load.
std::vector<std::string> HuntRoomNames();
void RegisterHuntRooms(ModuleRegistry& registry);

}  // namespace sb
