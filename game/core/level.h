#pragma once

#include "game/hubs.h"

namespace sb {

class ModuleRegistry;

// Owns everything of one level but its scene, and ties it together with a `Context`. It is built empty;
// `common.Start` brings it to life.
class Level {
 public:
  Level(Engine& engine, const ModuleRegistry& registry, ProcessState& process, ProfileState& profile_state);

  const Context& GetContext() const { return context_; }

 private:
  const Context context_;
  GameTables game_;
  Prg prg_;
  Ld hubs_;  // `cmn`, `common`, `common_impl` and `ld_impl` are parts of it.
  RoomManager room_;
  SubroomManager subroom_;
  Interface interface_;
  InterfaceImpl interface_impl_;
  Port port_;
  PortCommon port_common_;
  Modules modules_;  // Last, so that modules go while the services they use are still there.
};

}  // namespace sb
