#pragma once

#include <string>

#include "game/context.h"
#include "game/places/place_call.h"
#include "game/places/room_transitions.h"

namespace sb {

class PlaceModule;

// `room`: keeps one location, hidden-object scene or mini-game on screen, and gives their modules the four
// life-cycle calls as one replaces another. Scripts change rooms with `cmn.GotoRoom`.
class RoomManager : public Service {
 public:
  // Rooms wait under this object while they are off screen. It is never drawn.
  static constexpr char hub[] = "room_hub";

  explicit RoomManager(const Context& context) : Service(context), impl(context) {}

  void Init();
  void Define(const std::string& room_name) const;
  void Switch(const std::string& new_room);

  // The room on screen: "" before the first, and the new one as soon as it begins to show.
  const std::string& GetCurrent() const { return current_; }
  PlaceModule* CurrentModule() const;
  bool IsSwitching() const { return hiding_ || showing_; }

  // While on, the record is saved whenever a room has finished hiding.
  void SetAutosave(bool on) { is_autosave_ = on; }
  void SetCurrentRoomActive(bool active) const;
  void SetCurrentRoomInput(bool input) const;

  RoomTransitions impl;

 private:
  void SwitchThroughBlack(const std::string& new_room);
  void BlackCovered(const std::string& old_room, const std::string& new_room);
  void BlackLifted();
  void CrossFade(const std::string& new_room);
  bool HideStart(const std::string& old_room);
  bool HideEnd(const std::string& old_room);
  bool ShowStart(const std::string& new_room);
  bool ShowEnd(const std::string& new_room);
  // False when the room's script began another switch, which takes over from the one under way.
  bool Execute(std::string room_name, PlaceCall call);
  bool IsZoomable(const std::string& room_name) const;

  std::string current_;
  int switches_begun_ = 0;
  bool is_autosave_ = false;
  bool hiding_ = false;
  bool showing_ = false;
};

}  // namespace sb
