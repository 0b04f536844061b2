#pragma once

#include "game/context.h"
#include "game/interface/inventory/compound_items.h"

namespace sb {

// `common_impl`: the progress store, the rules of play, locks, hints, remarks and conversations.
// clang-format off
class CommonImpl : public Hub<
    CompoundItems> {
  // clang-format on
 public:
  using Hub::Hub;
};

}  // namespace sb
