#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/context.h"
#include "game/hints/hint_table.h"
#include "game/places/room_relations.h"
#include "game/places/zone_relations.h"

namespace sb {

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
