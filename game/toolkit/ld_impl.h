#pragma once

#include "game/context.h"
// TOPIC INCLUDES

namespace sb {

// `ld_impl`: the level-design toolkit and the questions that scripts ask about the walkthrough.
// clang-format off
class LdImpl : public Hub<
    Service> {
  // clang-format on
 public:
  using Hub::Hub;
};

}  // namespace sb
