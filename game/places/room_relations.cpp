/*
 * Derives a room's parent and gate from its name and the hints, and animates the zoom from one
 * room into another or back.
 */
#include "game/places/room_relations.h"

#include "game/core/names.h"
#include "game/hubs.h"
#include "game/places/place_module.h"

namespace sb {

std::string RoomRelations::Current() const { return room.GetCurrent(); }

bool RoomRelations::IsZoomable(const std::string& location) const {
  const auto* module = modules.Find<PlaceModule>(location);
  return module && module->IsZoomable();
}

std::string RoomRelations::Parent(const std::string& location) const {
  return ld.SmartHint_GetRoomParent(location);
}

std::string RoomRelations::CurrentParent() const { return Parent(Current()); }

std::string RoomRelations::ParentGate(const std::string& location) const {
  const std::string parent = Parent(location);
  if (parent.empty()) return "";
  // Room "ho_attic" under parent "rm_house" gives the gate "gho_house_attic".
  return "g" + NameParts::Prefix(location) + "_" + NamePart(parent, 2) + "_" + NamePart(location, 2);
}

bool RoomRelations::GateAwailable(const std::string& location) const {
  return scene[ParentGate(location)].Input();
}

bool RoomRelations::Opened(const std::string& location) const {
  return ld.CheckRequirements("opn_" + GetObjectName(location));
}

void RoomRelations::Zoom(const RoomZoom& zoom) {
  const Obj object = scene[zoom.room.empty() ? Current() : zoom.room];
  // Zooming out ends at the origin, so the object is put there before positions are read; zooming
  // in starts from wherever it stands.
  if (!zoom.zoom_in) object.SetPos({0, 0});
  const Vec2 target = scene[zoom.target.empty() ? Current() : zoom.target].PosIn(object.Name());

  // The keys are written for zooming in and swapped for zooming out. Each tween takes half of the
  // zoom's time.
  const auto keys = [&zoom](Vec2 wide, Vec2 close) {
    if (!zoom.zoom_in) std::swap(wide, close);
    return Tween(wide, close, zoom.time / 2, Ease::kOut);
  };
  const Vec2 home = object.Pos();
  // With home (0, 0), scale 2, no offset and the target at (100, 50), the object ends at the
  // field's centre minus (200, 100), which brings the enlarged target to the centre. The end
  // callback hangs on this tween because scaling may be left out.
  object.Animate(kPos, keys(home, home - target * zoom.scale + kFieldCentre - zoom.offset), zoom.on_end);
  if (!zoom.no_scale) object.Animate(kScale, keys({1, 1}, {zoom.scale, zoom.scale}));
}

}  // namespace sb
