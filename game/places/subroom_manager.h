#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "game/context.h"
#include "game/places/place_call.h"
#include "game/places/subroom_transitions.h"

namespace sb {

// What a location says about one of its zoom zones. Each call is optional.
struct ZoneRecord {
  bool isRound = false;  // The frame is round.
  Callback PreOpen;
  Callback Open;
  Callback PreClose;
  Callback Close;
};

struct ZoneOptions {
  std::string owner;  // The zone that this one opens inside.
  bool round = false;
};

// Where a nested zone stood when it was defined, and the zone it belongs to.
struct OwnedZone {
  Vec2 position;
  std::string owner;
};

// `subroom`: the stack of close-ups that are open over the room, which stands still meanwhile.
// Scripts open a zone with `cmn.GotoSubRoom`. Where a zone's name is optional, "" means the top one.
class SubroomManager : public Service {
 public:
  explicit SubroomManager(const Context& context) : Service(context), impl(context) {}

  void Init();
  // Makes the zone's record, dropping the calls of an earlier one. The reference lasts for the level.
  ZoneRecord& Define(const std::string& zone, const ZoneOptions& options = {});
  ZoneRecord* Find(const std::string& zone);

  // Does nothing when the zone is open already.
  void Open(const std::string& zone, Vec2 from, Vec2 to);
  // Does nothing when the zone is not open, or while any zone shrinks.
  void Close(const std::string& zone = "");
  void CloseAll();

  std::string GetSubRoomOpened() const;
  // Here "" asks whether any zone is open.
  bool IsSubRoomOpened(const std::string& zone = "") const;
  int GetSubRoomOpenedCount() const { return static_cast<int>(opened_.size()); }
  bool IsOpeningNow() const { return !growing_.empty(); }    // `open_anim`
  bool IsClosingNow() const { return !shrinking_.empty(); }  // `close_anim`
  bool IsAnim() const { return IsOpeningNow() || IsClosingNow(); }

  bool IsSubRoomOwned(const std::string& zone = "") const;
  std::string GetSubRoomOwner(const std::string& zone) const;
  std::optional<OwnedZone> GetSubRoomOwnedInitPos(const std::string& zone) const;
  // The object that the player presses to leave the zone.
  std::string GetSubRoomExitButton(const std::string& zone = "") const;

  SubroomTransitions impl;

 private:
  void CloseNow(const std::string& zone);
  void GrowEnd(const std::string& zone);
  void ShrinkEnd(const std::string& zone);
  void Execute(const std::string& zone, PlaceCall call);
  void ShieldLowerZones() const;
  void FrameZone(const std::string& zone, Vec2 size);
  void MoveFrameIntoLayer();
  void RestoreFrame();

  std::map<std::string, ZoneRecord> records_;
  std::map<std::string, OwnedZone> owned_;
  std::vector<OpenedZone> opened_;  // Bottom first.
  // Kept by name, not counted, so that an interrupted animation can never be taken off twice.
  std::set<std::string> growing_;
  std::set<std::string> shrinking_;
  std::optional<float> frame_depth_;  // The frame's own depth, while it lies in the zone layer.
};

}  // namespace sb
