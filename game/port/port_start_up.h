#pragma once

#include <string>

#include "engine/base/callback.h"
#include "game/core/module.h"

namespace sb {

// The account, the versions and the connection checks of a free-to-play start: the least that the menu
// asks of the port layer. A build without the port layer has nothing to wait for, and the menu finds none.
class PhoneStartUp {
 public:
  static constexpr char kName[] = "port_common";

  struct Info {
    std::string user_id = "UNKNOWN";
    std::string server_type;
    std::string server_version;
    std::string server_host;
    std::string game_version;
    std::string content_version;
    std::string content_host;
  };

  virtual ~PhoneStartUp() = default;
  virtual bool IsGameStarted() const = 0;
  virtual void CheckConnections(Callback on_complete) = 0;
  virtual Info GetInfo() const = 0;
};

// The port layer's start-up, published among the level's modules when the phone sets up the port layer. It
// answers for the level's `port_common`, whose started flag lasts until the next level switch: a room change
// inside the menu finds the checks done, a new level runs them again.
class PortStartUp : public Module, public PhoneStartUp {
 public:
  static constexpr char kPath[] = "assets/levels/common/port/mod_port_common";
  using Module::Module;

  bool IsGameStarted() const override;
  void CheckConnections(Callback on_complete) override;
  Info GetInfo() const override;
};

}  // namespace sb
