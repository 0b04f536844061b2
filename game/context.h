#pragma once

#include <string>
#include <utility>

#include "engine/engine.h"
#include "engine/scene/scene.h"

namespace sb {

class Cmn;
class Common;
class CommonImpl;
class Interface;
class InterfaceImpl;
class Ld;
class LdImpl;
class Modules;
class Port;
class PortCommon;
class RoomManager;
class SubroomManager;
struct GameTables;
struct Prg;
struct ProcessState;
struct ProfileState;

// What every part of a level can reach. The level owns all of it except the first four, and hands a
// copy of these references to each service and module it builds. Include "game/hubs.h" to use them.
struct Context {
  Engine& engine;
  Scene& scene;
  ProcessState& process;
  ProfileState& profile_state;

  Modules& modules;
  GameTables& game;
  Prg& prg;

  Common& common;
  CommonImpl& common_impl;
  LdImpl& ld_impl;
  Cmn& cmn;
  Ld& ld;
  RoomManager& room;
  SubroomManager& subroom;
  Interface& interface;
  InterfaceImpl& interface_impl;
  Port& port;
  PortCommon& port_common;
};

// The base of everything that lives as long as a level and works with the rest of it. Its constructor
// must not use the context, whose other members may not be built yet: that is what `Init` is for.
class Service : protected Context {
 public:
  explicit Service(const Context& context) : Context(context) {}
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;
};

// A wide front made of small services, one for each topic. It adds nothing but their sum.
template <class... Topics>
class Hub : public Topics... {
 public:
  explicit Hub(const Context& context) : Topics(context)... {}
};

}  // namespace sb
