#pragma once

#include <array>
#include <set>
#include <string>

#include "game/context.h"

namespace sb {

// What the hints have on screen.
struct ShownHints {
  std::set<std::string> targets;  // Each has a pointer running, and gets no second one.
  std::string dialog;             // The step that the teleport dialog is open for.
};

// What the player sees of a hint: trails that spiral in on an object and leave a ring there, or a glow on
// an item in the inventory bar.
class HintPointer : public Service {
 public:
  using Service::Service;

  ShownHints show_hint;

  // Points at an object. `in_compound` says that it lies in the open compound item's close-up.
  void HintShowAnm(const std::string& target, bool in_compound = false);
  // Removes the pointers and forgets the teleport dialog: the player has moved on.
  void DeleteHintFx();
  // Removes the pointers that were left hanging in a zone.
  void DeleteZzHintFx(const std::string& zone);

  // Later stages of a pointer, reached from its timers and animations.
  void CreateCenterPartSys(const std::string& target, const std::string& holder);
  void HintShowAnimEnd(const std::string& target);
  void HintHideInventoryEnd(const std::string& target);

 private:
  void ShowInventoryPointer(const std::string& target);
  void ShowScenePointer(const std::string& target, const std::string& place);
  void RememberPointer(const std::string& target);

  // The targets of the first pointer since the last clearing, and of the latest.
  std::array<std::string, 2> live_pointers_;
  bool hint_sound_playing_ = false;
};

}  // namespace sb
