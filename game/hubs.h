#pragma once

// The one include of a script: everything that its `Context` refers to.

#include "game/context.h"
#include "game/core/common.h"
#include "game/core/game_tables.h"
#include "game/core/modules.h"
#include "game/core/names.h"
#include "game/core/profile_state.h"
#include "game/interface/interface.h"
#include "game/interface/interface_impl.h"
#include "game/places/room_manager.h"
#include "game/places/subroom_manager.h"
#include "game/port/port.h"
#include "game/port/port_common.h"
#include "game/services/common_impl.h"
#include "game/toolkit/ld_impl.h"

namespace sb {

// `cmn` reaches the operations of `common`, `common_impl` and `ld_impl`. Where several have one name,
// a using-declaration here picks the first in that order.
class Cmn : public Hub<Common, CommonImpl, LdImpl> {
 public:
  using Hub::Hub;

  using Common::ApplyObj;
  using Common::CloseSubRoom;
  using Common::GotoRoom;
  using Common::GotoSubRoom;
  using Common::MenuPlay;
  using Common::ProfileInit;
  using Common::ProgressReset;
  using Common::SaveInterfaceTimers;
  using Common::UpdateGameMode;
};

// `ld` reaches the same operations, and picks in the opposite order.
class Ld : public Cmn {
 public:
  using Cmn::Cmn;

  using LdImpl::CloseSubRoom;
};

}  // namespace sb
