#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/context.h"
#include "game/hints/hint_table.h"

namespace sb {

struct RoomZoom {
  std::string room;    // The object that moves; by default the room on screen.
  std::string target;  // What it zooms on; by default the room on screen.
  bool zoom_in = false;
  Callback on_end;
  float scale = 1.5f;
  Vec2 offset;
  float time = 1.2f;
  bool no_scale = false;
};

// `ld.Room`: how a location hangs among the others. Names that do not exist are answered as "".
class RoomRelations : public Service {
 public:
  using Service::Service;

  std::string Current() const;
  bool IsZoomable(const std::string& location) const;
  std::string Parent(const std::string& location) const;
  std::string CurrentParent() const;
  std::string ParentGate(const std::string& location) const;
  bool GateAwailable(const std::string& location) const;  // Whether the parent gate takes input.
  bool Opened(const std::string& location) const;         // Whether it has been visited.
  void Zoom(const RoomZoom& zoom);
};

// `ld.SubRoom`: how a zone hangs in its location, and its closing for good. An omitted zone is the open one.
class ZoneRelations : public Service {
 public:
  using Service::Service;

  std::string Current() const;
  std::string Owner(const std::string& zone = "") const;  // Of a nested zone.
  bool IsOwned(const std::string& zone = "") const;
  static bool IsZz(const std::string& name);
  std::string Parent(const std::string& zone = "") const;
  std::string Gate(const std::string& zone = "") const;
  std::string OwnerGate(const std::string& zone = "") const;
  bool IsStarted(const std::string& zone = "") const;
  void Close();

  // When all steps of the step's place are done: a zone loses its gate and closes, a compound item leaves
  // the inventory, a mini-game returns to `room_after` or its location. Nothing closes while the level loads.
  bool Complete(const std::string& step, const std::string& room_after = "");
  bool CompleteCheck(const std::string& step);
  bool CompleteCheck(const std::string& place, HintType type, bool negate = false);

  // Darken a zone with its overlay, or the overlay alone. Both take the zone's name without "zz_".
  void Tint(const std::string& zone, bool on, const std::vector<std::string>& exceptions = {},
            bool refresh = false);
  void OverlayTint(const std::string& zone, bool on, const std::vector<std::string>& exceptions = {});

 private:
  std::string OrCurrent(const std::string& zone) const;

  std::map<std::string, std::vector<std::string>> tint_lists_;
};

// `ld.Dialog`: the location's speaker portrait in the character dialog.
class DialogPortrait : public Service {
 public:
  using Service::Service;

  void CharacterPortrait(bool on, bool delayed = false);
};

// The places of the walkthrough are tied together by their names. This derives parents, owners and gates
// from them, and tells when a place has nothing left to do.
class PlaceRelations : public Service {
 public:
  explicit PlaceRelations(const Context& context)
      : Service(context), Room(context), SubRoom(context), Dialog(context) {}

  RoomRelations Room;
  ZoneRelations SubRoom;
  DialogPortrait Dialog;

  // Closes the top zone as its close button would.
  void CloseSubRoom();
  // Whether every step of the step's place is done and no note there is waiting to be read.
  bool ZzCompleteCheck(const std::string& step);
  // The same for a place's steps of one type, or with `negate` of every other type.
  bool ZzCompleteCheck(const std::string& place, HintType type, bool negate = false);
  // Whether the level designers' debug aids are on.
  bool IsLdCheater() const;

 private:
  // The steps of each place tested so far; emptied once they are all done.
  std::map<std::string, std::vector<std::string>> zz_complete_checked_;
};

}  // namespace sb
