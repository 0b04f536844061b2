#pragma once

#include "game/context.h"
// TOPIC INCLUDES

namespace sb {

// `common`: start-up, the event queue, level loading, and going to rooms and zones.
// clang-format off
class Common : public Hub<
    Service> {
  // clang-format on
 public:
  using Hub::Hub;
};

}  // namespace sb
