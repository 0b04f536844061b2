#pragma once

#include <set>
#include <string>

#include "game/context.h"

namespace sb {

enum class NoteScaleEvent { kOpen, kClose };

// Small effects for scripts: the HUD's fade for a conversation, delayed calls and the enlarging of a
// plain note picture.
class Stagecraft : public Service {
 public:
  using Service::Service;

  // Fades the inventory bar and the HUD's buttons, and switches their input.
  void InterfaceSetVisible(bool visible);
  // Answers the timer's name.
  std::string DelayedCall(float seconds, Callback callback);
  // Works only while a zone is open over the room.
  void NoteScale(NoteScaleEvent event, const std::string& small_picture);

 private:
  std::set<int> delayed_call_numbers_;
  Vec2 note_scale_start_;
};

}  // namespace sb
