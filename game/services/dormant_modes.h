#pragma once

#include <string>

#include "game/context.h"

namespace sb {

// The providence mode and the diary's clue pickup. This game has no room that knows the first and no
// diary for the second, so nothing reaches them.
class DormantModes : public Service {
 public:
  using Service::Service;

  void StartProvidence();
  void StopProvidence();

  // Takes the clue `object` out of the scene, and calls back a moment later.
  void GetDcn(const std::string& object, Callback on_end);
  void ShowCurrentInterface(const std::string& object, Callback on_end);
  void HideCurrentInterface();

  bool start_providence = false;
};

}  // namespace sb
