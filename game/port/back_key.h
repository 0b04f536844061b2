#pragma once

#include <string>
#include <vector>

#include "game/context.h"

namespace sb {

// The phone's back key, mapped onto the game's own ways back: the topmost window or panel first, then an
// open zone, then what the room on screen offers (the menu, the extras hub, the in-game menu or the quit
// question). A note of the phone's economy is no window: it is left to its own buttons and picture. It is
// on at every level start.
class BackKey : public Service {
 public:
  using Service::Service;

  void AndroidBackPressed();
  void EnableAndroidBackButton(bool enabled) { enabled_ = enabled; }
  // The position, counted from 1, of the first entry equal to `element`; 0 when there is none.
  static int FindIndexAndroid(const std::vector<std::string>& list, const std::string& element);

 private:
  // The general input lock holds the game in a sequence that must not be cut short.
  bool IsLocked() const;
  void ActOnRoom(const std::string& room_name);

  bool enabled_ = true;
};

}  // namespace sb
