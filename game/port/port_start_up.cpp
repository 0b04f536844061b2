/*
 * Passes the menu's start-up questions on to `port_common`, which holds the started flag and the
 * waiting callback; this module keeps no state of its own.
 */
#include "game/port/port_start_up.h"

#include <utility>

#include "game/hubs.h"

namespace sb {

bool PortStartUp::IsGameStarted() const { return port_common.IsGameStarted(); }

void PortStartUp::CheckConnections(Callback on_complete) {
  port_common.CheckConnections(std::move(on_complete));
}

PhoneStartUp::Info PortStartUp::GetInfo() const {
  // `GetUserId` supplies "UNKNOWN" itself for an empty id, matching the struct's default.
  return {.user_id = port_common.GetUserId(),
          .server_type = port_common.GetTypeServer(),
          .server_version = port_common.GetVersionServer(),
          .server_host = port_common.GetUrlServer(),
          .game_version = port_common.GetVersionGame(),
          .content_version = port_common.GetVersionContent(),
          .content_host = port_common.GetUrlContent()};
}

}  // namespace sb
