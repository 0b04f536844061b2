#pragma once

#include "game/context.h"
#include "game/port/gate_lights.h"
#include "game/port/port_device.h"
#include "game/port/port_panels.h"
#include "game/port/port_reports.h"
#include "game/port/port_touch.h"

namespace sb {

// `port`: the small adaptations that make the game playable by touch, and the port layer's screens.
class Port : public Hub<PortDevice, PortTouch, GateLights, PortReports, PortPanels> {
 public:
  using Hub::Hub;

  // At every level start, before the phone is asked to set up the port layer.
  void Init() {
    PortTouch::Init();
    AttachToPhone();
    LoadTouchMenu();
  }
};

}  // namespace sb
