#pragma once

#include <ctime>
#include <string>

#include "game/context.h"

namespace sb {

// `ld.Clock`: writes the processor time that something took to the debug log.
class ProcessorClock : public Service {
 public:
  using Service::Service;

  void Start(const std::string& name = "");
  void Show();
  void Stop();
  void Restart();

 private:
  std::string name_;
  std::clock_t start_ = 0;
};

}  // namespace sb
