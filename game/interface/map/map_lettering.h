#pragma once

#include <deque>
#include <string>
#include <vector>

#include "game/context.h"

namespace sb {

// Timers under the map that are made ahead of need and used in turn.
class MapTimerPool : public Service {
 public:
  explicit MapTimerPool(const Context& context) : Service(context) {}

  // Deletes the timers of an earlier pool.
  void TimerInit();
  void Timer(float seconds, Callback on_end);

 private:
  void TimerCreate();
  std::string TimerGet();
  void TimerReturn(const std::string& timer);

  std::deque<std::string> free_;
  int made_ = 0;
};

// Writes a location's name letter by letter on an arc round the magnifier. This game's map names its
// locations on their plates instead, and never asks for it.
class MapLettering : public Service {
 public:
  explicit MapLettering(const Context& context) : Service(context), timers_(context) {}

  void Init() { timers_.TimerInit(); }
  // A shown name goes and comes back every few seconds, until it is hidden without `repeat`.
  void LocationNameShow(const std::string& text_id, bool show, bool repeat = false);

 private:
  // Makes the letter's object on first use. `number` counts from 1.
  Obj LocationLeterGet(const std::string& text_id, int number, const std::string& character);

  MapTimerPool timers_;
};

}  // namespace sb
