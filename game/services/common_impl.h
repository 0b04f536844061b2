#pragma once

#include "game/context.h"
#include "game/hints/hint_pointer.h"
#include "game/hints/hint_search.h"
#include "game/hints/hint_table.h"
#include "game/interface/inventory/compound_items.h"
#include "game/places/gates.h"
#include "game/places/hidden_objects.h"
#include "game/places/mini_games.h"
#include "game/port/port_reports.h"

namespace sb {

// `common_impl`: the progress store, the rules of play, locks, hints, remarks and conversations.
// clang-format off
class CommonImpl : public Hub<
    ContentReport,
    GateShortcuts,
    HiddenObjects,
    HintPointer,
    HintSearch,
    HintTable,
    MiniGames,
    CompoundItems> {
  // clang-format on
 public:
  using Hub::Hub;
};

}  // namespace sb
