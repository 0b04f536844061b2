#pragma once

#include <optional>
#include <string>

#include "engine/math/geometry.h"
#include "engine/scene/property.h"
#include "game/context.h"

namespace sb {

struct GotoOptions {
  bool need_fade = true;  // Every change fades, whatever this says.
  bool dontsave = false;  // Neither the current room nor the room to resume in changes.
};

// Where a zone comes to rest, from the centre of the field: the middle of the frame.
inline constexpr Vec2 kZoneRestPoint{0, -28};

// The one way into rooms and zones, and the record of where the player is. "" means none throughout.
class Navigation : public Service {
 public:
  using Service::Service;

  void GotoRoom(const std::string& room_name, GotoOptions options = {});
  // Goes to the saved room, or to the given one when forced or when this level has no such saved room.
  void GotoStartRoom(const std::string& room_name, bool forcibly = false);
  // The recorded room, which names the new one as soon as a change begins and is "" in the menu.
  // The room on screen is `room.GetCurrent()`.
  std::string GetCurrentRoom() const;
  const std::string& GetPrevRoom() const { return previousroom_; }

  void GotoSubRoom(const std::string& zone, std::optional<Vec2> from = {}, Vec2 to = kZoneRestPoint);
  void CloseSubRoom();
  bool IsInSubRoom() const { return !current_zz.empty(); }
  const std::string& GetCurrentSubRoom() const { return current_zz; }
  const std::string& GetPrevSubRoom() const { return previous_zz_; }

  // Whether a dropped object lies on the target, in a zone or in the room as asked. Never while a zone moves.
  bool ApplyObj(const std::string& dragged, const std::string& target, bool in_zone) const;
  // All of an object's properties, to set on another; nothing when it does not exist.
  std::optional<Properties> GetObjParamsForSet(const std::string& object) const;

  // Phones only: switches multi-touch as this kind of place wants it.
  void SetMultiTouch(const std::string& place) const;

  std::string current_zz;
  std::string current_mg;  // The mini-game in play, without "mg_".

 private:
  bool MayEnterRoom(const std::string& room_name) const;
  void RecordRoom(const std::string& room_name);
  void ReportRoomChange(const std::string& room_name) const;
  void HidePortPopup() const;

  std::string currentroom_;
  std::string previousroom_;
  std::string previous_zz_;
};

// The game's hooks into the above, on `common_impl`. Scripts do not call them.
class NavigationImpl : public Service {
 public:
  using Service::Service;

  void GotoRoom(const std::string& room_name);
  void GotoSubRoom(const std::string& zone, Vec2 to);
};

}  // namespace sb
