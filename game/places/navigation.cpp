/*
 * Moves the player between rooms and zones and records where they are. A room change is checked
 * first, then recorded and announced, and the scene switches last, since the earlier steps still
 * read the old room from room.GetCurrent(). A zone change sets current_zz before the zone opens
 * and clears it before the zone closes, so IsInSubRoom tells the intent and subroom.IsAnim tells
 * whether the movement is over.
 */
#include "game/places/navigation.h"

#include <algorithm>
#include <utility>

#include "engine/platform/phone_bridge.h"
#include "game/hubs.h"
#include "game/interface/inventory/int_cube.h"
#include "game/places/place_module.h"

namespace sb {
namespace {

constexpr float kZoneTapBlock = 0.5f;

}  // namespace

void Navigation::GotoRoom(const std::string& room_name, GotoOptions options) {
  const std::string target =
      room_name;  // Callers pass `GetPrevRoom()` and the saved room, which change below.
  if (!scene[target].Exists()) {
    engine.log.ReportMissing(Missing::kObject, target);
    return;
  }
  // A refused entry must leave no trace, so this stands before the record and the reports.
  if (!MayEnterRoom(target)) return;
  if (!common.is_inmenunow && !options.dontsave) RecordRoom(target);
  engine.platform.bridge.SetCurrentLocation(target);
  common.CallRoomEventHandlers(target);
  interface.CheaterUpdateRoom(target);

  port.GrmLightOn(target);
  port.VideoResizeInRoom(target);
  engine.bus.Send<Command_Scene_ResetZoom>();
  port.Scale(true, target);
  HidePortPopup();
  // This has to come before the switch, because it reads the room being left from
  // room.GetCurrent().
  ReportRoomChange(target);
  SetMultiTouch(target);

  common_impl.GotoRoom(target);
  room.Switch(target);
}

// The first visit to a hidden-object scene costs energy, and only the first: a game resumed in a scene
// that was paid for goes back in free. A level that starts in one is never turned away.
bool Navigation::MayEnterRoom(const std::string& room_name) const {
  if (!room_name.starts_with("ho_") || cmn.ActiveProgress().IsDone("opn_" + NamePart(room_name, 2)))
    return true;
  if (room.GetCurrent().empty()) {
    // The first call only asks, so energy is taken when there is enough, and the player enters
    // either way.
    if (port_common.CheckEnergy("openho", /*check_only=*/true)) port_common.CheckEnergy("openho");
    return true;
  }
  return port_common.CheckEnergy("openho");
}

void Navigation::RecordRoom(const std::string& room_name) {
  // A zone can be the current place on screen, and then the recorded room counts as the previous
  // one: leaving zz_b, opened over rm_a, for rm_c gives rm_a. The old currentroom_ is needed here,
  // so it is overwritten only afterwards.
  previousroom_ = room.GetCurrent().starts_with("zz_") ? currentroom_ : room.GetCurrent();
  currentroom_ = room_name;
  cmn.ActiveProgress().common.currentroom = room_name;
}

void Navigation::ReportRoomChange(const std::string& room_name) const {
  const Progress& progress = cmn.ActiveProgress();
  // The progress reported is the first step in the game's order that is not done; with steps a, b
  // and c and only a done, it is b.
  const auto next =
      std::ranges::find_if(game.progress_names, [&](const auto& step) { return !progress.IsDone(step); });
  engine.platform.bridge.SendAnalytics(
      "location_changed", {{"name_out", room.GetCurrent()},
                           {"name_input", room_name},
                           {"current_progress", next == game.progress_names.end() ? "in_menu" : *next}});
}

void Navigation::HidePortPopup() const {
  // The flag is cleared as it is read, so a popup is hidden once, and one that the port did not
  // open is left alone.
  if (std::exchange(port.active_popup, false)) interface.PopupHide();
}

void Navigation::GotoStartRoom(const std::string& room_name, bool forcibly) {
  const std::string& saved = cmn.ActiveProgress().common.currentroom;
  // A saved room is used only if it has both a place module and an object in the scene; an empty
  // or foreign name falls back to the given room.
  const bool resume = !forcibly && modules.Find<PlaceModule>(saved) && scene[saved].Exists();
  GotoRoom(resume ? saved : room_name, {.need_fade = false});
}

std::string Navigation::GetCurrentRoom() const {
  if (auto* cube = modules.Find<IntCube>()) {
    // Besides answering, this refreshes the cube's InCube flag, so the call has a side effect
    // despite being const.
    cube->InCube = room.GetCurrent() == kCasketRoom;
    if (cube->InCube) return kCasketRoom;
  }
  return currentroom_;
}

void Navigation::GotoSubRoom(const std::string& zone, std::optional<Vec2> from, Vec2 to) {
  if (!scene[zone].Exists()) {
    engine.log.ReportMissing(Missing::kObject, zone);
    return;
  }
  // Only a change from zone to zone updates this; a zone opened from a room leaves the earlier
  // value in place.
  if (room.GetCurrent().starts_with("zz_")) previous_zz_ = room.GetCurrent();
  current_zz = zone;
  interface.CheaterUpdateSubroom(zone);
  SetMultiTouch(zone);
  engine.bus.Send<Command_Scene_ResetZoom>();
  port.TapDown(kZoneTapBlock);
  port.Scale(false);
  HidePortPopup();

  common_impl.GotoSubRoom(zone, to);
  // The hook has as a rule opened it. A zone that closed itself in its `PreOpen` is left to shrink.
  if (!subroom.IsClosingNow()) subroom.Open(zone, from.value_or(scene.GetInput().Pointer()), to);
}

void Navigation::CloseSubRoom() {
  port.TapDown(kZoneTapBlock);
  port.Scale(true);
  HidePortPopup();
  current_zz.clear();
  subroom.Close();
}

bool Navigation::ApplyObj(const std::string& dragged, const std::string& target, bool in_zone) const {
  // The zone flag must match exactly: while a zone is open, a drop meant for the room fails even
  // if the objects overlap.
  return !subroom.IsAnim() && in_zone == IsInSubRoom() && scene[dragged].Overlaps(target);
}

std::optional<Properties> Navigation::GetObjParamsForSet(const std::string& object) const {
  if (!scene[object].Exists()) return std::nullopt;
  return scene[object].GetAll();
}

void Navigation::SetMultiTouch(const std::string& place) const {
  const std::string device = engine.config.DeviceFamily();
  if (!engine.config.IsPhone() || (device != "ipad" && device != "iphone")) return;
  // An iPad gets multi-touch only in ho_ places, an iPhone everywhere but in zones, so rm_a turns
  // it off on the first and on on the second.
  const bool on = device == "ipad" ? place.starts_with("ho_") : !place.starts_with("zz_");
  engine.platform.bridge.SetMultiTouch(on);
  common.LogTrace("SetMultiTouch", place, on);
}

void NavigationImpl::GotoRoom(const std::string& room_name) {
  common_impl.DeleteHintFx();
  // The map keeps the last real location while the player is in a mini-game or a hidden-object
  // scene. The dontsave option has no effect on this.
  const bool is_location = room_name.starts_with("rm_") && room_name != "rm_menu" && room_name != "rm_intro";
  if (is_location && !common.is_inmenunow) cmn.ActiveProgress().common.currentmaproom = room_name;
}

void NavigationImpl::GotoSubRoom(const std::string& zone, Vec2 to) {
  common_impl.DeleteHintFx();
  scene["obj_hint_obj_int_frame_subroom_button"].Delete();
  interface.CheaterUpdateSubroom(zone);
  subroom.Open(zone, {0, 0}, to);  // Every zone grows in place, wherever its gate is.
}

}  // namespace sb
