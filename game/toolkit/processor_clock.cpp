/*
 * Counts processor time in std::clock ticks since Start and logs it as seconds, so time spent
 * waiting idle hardly shows.
 */
#include "game/toolkit/processor_clock.h"

#include "game/hubs.h"

namespace sb {

void ProcessorClock::Start(const std::string& name) {
  name_ = name;
  start_ = std::clock();
}

void ProcessorClock::Show() {
  common.LogTrace("Clock " + name_, static_cast<double>(std::clock() - start_) / CLOCKS_PER_SEC);
}

void ProcessorClock::Stop() {
  Show();
  start_ = 0;
}

void ProcessorClock::Restart() {
  Stop();
  Start();
}

}  // namespace sb
