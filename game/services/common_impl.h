#pragma once

#include "game/context.h"
// TOPIC INCLUDES

namespace sb {

// `common_impl`: the progress store, the rules of play, locks, hints, remarks and conversations.
// clang-format off
class CommonImpl : public Hub<
    Service> {
  // clang-format on
 public:
  using Hub::Hub;
};

}  // namespace sb
