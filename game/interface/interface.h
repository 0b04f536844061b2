#pragma once

#include "game/context.h"
// TOPIC INCLUDES

namespace sb {

// `interface`: the widget framework, and a facade for each widget that does nothing while the widget is not
// loaded.
// clang-format off
class Interface : public Hub<
    Service> {
  // clang-format on
 public:
  using Hub::Hub;
};

}  // namespace sb
