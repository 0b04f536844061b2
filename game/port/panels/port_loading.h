#pragma once

#include <string>

#include "game/port/panels/port_module.h"

namespace sb {

// `port_loading`: the overlay that covers the screen and takes every tap while the game waits for the
// network, with a picture that turns once every 2 s.
class PortLoading : public PortModule {
 public:
  static constexpr char kName[] = "port_loading";
  static constexpr char kPath[] = "assets/levels/common/port/loading/mod_port_loading";

  using PortModule::PortModule;

  void Init() override;
  void Show(const std::string& argument) override;
  void Hide() override;
};

}  // namespace sb
