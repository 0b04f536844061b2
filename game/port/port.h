#pragma once

#include "game/context.h"
#include "game/port/gate_lights.h"
#include "game/port/port_device.h"
#include "game/port/port_reports.h"
#include "game/port/port_touch.h"

namespace sb {

// `port`: the small adaptations that make the game playable by touch.
class Port : public Hub<PortDevice, PortTouch, GateLights, PortReports> {
 public:
  using Hub::Hub;
};

}  // namespace sb
