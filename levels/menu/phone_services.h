#pragma once

#include <string>

#include "engine/base/callback.h"
#include "game/core/optional_modules.h"

// The least that the menu asks of the phone port's own modules. A build without them has nothing to wait
// for, and hides the buttons that would lead to them.
namespace sb {

// The account, the versions and the connection checks of a free-to-play start.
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

}  // namespace sb
