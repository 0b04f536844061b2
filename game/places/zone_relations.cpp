/*
 * Answers how a zone hangs among the places around it, finishes a place whose steps are all done,
 * and darkens zones. The relations are worked out anew on each call from the zone stack, the hint
 * tables and the naming scheme, with an empty name resolved to the open zone. The only state kept
 * here is the list of overlay children that Tint gathers.
 */
#include "game/places/zone_relations.h"

#include <algorithm>

#include "game/core/optional_modules.h"
#include "game/hubs.h"

namespace sb {
namespace {

constexpr float kZoneTint = 0.3f;
constexpr float kOverlayTint = 0.55f;
constexpr float kTintTime = 0.45f;

std::string Overlay(const std::string& zone) { return "obj_" + zone + "_overlay"; }

void TintObject(Ld& ld, const std::string& object, float grey) {
  ld.Anim.Set(object, {{Prop::kColorR, grey}, {Prop::kColorG, grey}, {Prop::kColorB, grey}}, kTintTime);
}

void TintPictures(Ld& ld, const std::vector<std::string>& objects, const std::vector<std::string>& exceptions,
                  float grey) {
  for (const std::string& object : objects) {
    const std::string kind = NameParts::Prefix(object);
    // Effects keep their own colours, as do the objects that the caller excepts.
    if (kind != "gfx" && kind != "pfx" && std::ranges::count(exceptions, object) == 0) {
      TintObject(ld, object, grey);
    }
  }
}

}  // namespace

std::string ZoneRelations::Current() const { return common.GetCurrentSubRoom(); }

std::string ZoneRelations::OrCurrent(const std::string& zone) const {
  return zone.empty() ? Current() : zone;
}

std::string ZoneRelations::Owner(const std::string& zone) const {
  return subroom.GetSubRoomOwner(OrCurrent(zone));
}

bool ZoneRelations::IsOwned(const std::string& zone) const { return !Owner(zone).empty(); }

bool ZoneRelations::IsZz(const std::string& name) { return name.starts_with("zz"); }

std::string ZoneRelations::Parent(const std::string& zone) const {
  const std::string name = OrCurrent(zone);
  // The order matters: the zone that owns a nested one comes first, then the hint connections, and
  // the place that holds the object only when both give nothing.
  std::string parent = Owner(name);
  if (parent.empty()) parent = ld.smart_hint_connections.OwnerOf(name);
  return parent.empty() ? ld.ObjGetOwnerZzRmMgHo(name) : parent;
}

std::string ZoneRelations::Gate(const std::string& zone) const {
  // For a parent with postfix hall and a zone with postfix box this gives gzz_hall_box.
  return "gzz_" + NameParts::Postfix(Parent(zone)) + "_" + NameParts::Postfix(OrCurrent(zone));
}

std::string ZoneRelations::OwnerGate(const std::string& zone) const {
  // Climbs one level only: a nested zone answers with its owner's gate, any other with its own.
  return Gate(IsOwned(zone) ? Owner(zone) : zone);
}

bool ZoneRelations::IsStarted(const std::string& zone) const {
  // One step begun or done is enough. A place that the table does not list counts as not started.
  const auto found = ld.smart_hint_full.find(OrCurrent(zone));
  return found != ld.smart_hint_full.end() && std::ranges::any_of(found->second, [this](const auto& step) {
           return cmn.IsEventDone(step) || cmn.IsEventStart(step);
         });
}

void ZoneRelations::Close() { ld.CloseSubRoom(); }

bool ZoneRelations::Complete(const std::string& step, const std::string& room_after) {
  if (!CompleteCheck(step)) return false;
  const HintEntry row = common_impl.hint.at(step);
  const auto* cheater = modules.Find<CheatPanel>();
  // While the level loads or the cheat panel plays progress, the lasting changes below are still
  // made, such as hiding a gate or removing an item, but nothing on screen is closed and no room
  // is changed.
  const bool live = !engine.IsLevelLoading() && !(cheater && cheater->is_progress_executing_now);

  const std::string kind = NameParts::Prefix(row.zz);
  if (kind == "zz") {
    scene[row.zz_gate].SetVisible(false).SetInput(false);
    if (live) Close();
  } else if (kind == "inv") {
    // For a compound item the gate column holds the inventory item's name, not a scene object.
    interface.InventoryItemRemove(row.zz_gate);
    if (live) common_impl.HideComplexItem();
  } else if (kind == "mg") {
    if (live) cmn.GotoRoom(room_after.empty() ? row.room : room_after);
  } else {
    engine.log.Trace("Error: in ld_impl.SubRoom.Complete. Wrong prefix of zz (allowed zz inv mg); " + kind);
  }
  // True means that the steps are done, so it is returned even for a prefix that was only logged.
  return true;
}

bool ZoneRelations::CompleteCheck(const std::string& step) { return ld.ZzCompleteCheck(step); }

bool ZoneRelations::CompleteCheck(const std::string& place, HintType type, bool negate) {
  return ld.ZzCompleteCheck(place, type, negate);
}

void ZoneRelations::Tint(const std::string& zone, bool on, const std::vector<std::string>& exceptions,
                         bool refresh) {
  // The children are remembered from the first call, so that switching the tint off reaches the
  // same objects as switching it on. Children attached later are missed until a call asks for a
  // refresh.
  if (refresh || !tint_lists_.contains(zone)) tint_lists_[zone] = scene[Overlay(zone)].Children();
  const float grey = on ? kZoneTint : 1;
  // The exceptions apply to the overlay's children only; the zone itself is tinted regardless.
  TintObject(ld, "zz_" + zone, grey);
  TintPictures(ld, tint_lists_[zone], exceptions, grey);
}

void ZoneRelations::OverlayTint(const std::string& zone, bool on,
                                const std::vector<std::string>& exceptions) {
  // Without an overlay object, the name is taken as that of the holder itself. The children are
  // read afresh each time, unlike in Tint.
  const Obj holder = scene[scene[Overlay(zone)].Exists() ? Overlay(zone) : zone];
  TintPictures(ld, holder.Children(), exceptions, on ? kOverlayTint : 1);
}

}  // namespace sb
