/*
 * Describes the secret game's rooms as data and registers them after their hunt module. Each room
 * looks up the hunt by name and passes its own name on, first at Init and then at each PreOpen, so
 * the hunt does the work on the objects. A room whose hunt is not found still opens with its
 * ambience.
 */
#include "levels/levelsgm/hunt_rooms.h"

#include <array>

#include "game/core/level_module.h"
#include "game/core/module_registry.h"
#include "game/hubs.h"
#include "levels/levelsgm/rm_mastersgm/master_sgm.h"

namespace sb {
namespace {

constexpr char kLevel[] = "levelsgm";

const std::array<HuntRoom::Traits, MasterSgm::kRooms>& Rooms() {
  // The entries must number exactly kRooms: std::array accepts fewer and would leave a room with
  // an empty name.
  static const std::array<HuntRoom::Traits, MasterSgm::kRooms> rooms = {{
      {"rm_entrypointsgm", "aud_avenue_env", true},
      {"rm_outsideentrancesgm", "aud_secondmemoryfirst_env"},
      {"rm_mayorsofficesgm", "aud_treasury_env"},
      {"rm_townparksgm", "aud_townparksgm_env"},
  }};
  return rooms;
}

}  // namespace

void HuntRoom::Init() {
  room.Define(traits_.name);
  if (auto* hunt = modules.Find<MorphHunt>(hunt_)) hunt->MorphRmInit(traits_.name);
}

void HuntRoom::PreOpen() {
  if (auto* hunt = modules.Find<MorphHunt>(hunt_)) hunt->MorphRmPreOpen(traits_.name);
  ld.SoundEnv(traits_.ambience);
}

void HuntRoom::Open() {
  if (!traits_.offers_tutorials) return;
  auto* level = modules.Find<LevelModule>(level_);
  if (!level) return;
  for (const char* tutorial : {"tutorial_opnsgm", "tutorial_countersgm", "tutorial_timersgm"})
    level->OfferTutorial(tutorial);
}

std::vector<std::string> HuntRoomNames() {
  std::vector<std::string> names{MasterSgm::kName};
  for (const HuntRoom::Traits& traits : Rooms()) names.push_back(traits.name);
  return names;
}

void RegisterMorphRooms(ModuleRegistry& registry, const std::string& level, const std::string& hunt,
                        std::span<const HuntRoom::Traits> rooms) {
  for (const HuntRoom::Traits& traits : rooms) {
    registry.Add(PlaceModulePath(level, traits.name),
                 {traits.name, [level, hunt, traits](const Context& context) {
                    // The factory captures copies, because it may run after the caller's strings
                    // and span are gone.
                    return std::make_unique<HuntRoom>(context, level, hunt, traits);
                  }});
  }
}

void RegisterHuntRooms(ModuleRegistry& registry) {
  registry.AddPlace<MasterSgm>(kLevel);
  RegisterMorphRooms(registry, kLevel, MasterSgm::kName, Rooms());
}

}  // namespace sb
