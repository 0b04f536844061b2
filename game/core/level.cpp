/*
 * Builds a level's parts round one shared context. The context comes first and holds references to
 * members that are not built yet, which is allowed while nobody uses them; each part is then given
 * it in turn. Members are built in the order the class declares them, whatever the order written
 * here.
 */
#include "game/core/level.h"

namespace sb {

Level::Level(Engine& engine, const ModuleRegistry& registry, ProcessState& process,
             ProfileState& profile_state)
    : context_{.engine = engine,
               .scene = engine.GetScene(),
               .process = process,
               .profile_state = profile_state,
               .modules = modules_,
               .game = game_,
               .prg = prg_,
               .common = hubs_,
               .common_impl = hubs_,
               .ld_impl = hubs_,
               .cmn = hubs_,
               .ld = hubs_,
               .room = room_,
               .subroom = subroom_,
               .interface = interface_,
               .interface_impl = interface_impl_,
               .port = port_,
               .port_common = port_common_},
      hubs_(context_),
      room_(context_),
      subroom_(context_),
      interface_(context_),
      interface_impl_(context_),
      port_(context_),
      port_common_(context_),
      modules_(context_, registry) {}

}  // namespace sb
