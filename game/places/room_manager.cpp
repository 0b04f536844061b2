/*
 * Replaces the room on screen by another, either through a black screen or by fading one into the
 * other. Both ways run the same four stages, which make the life-cycle calls and move rooms
 * between the hub and the level root. A script may start another switch from inside any of those
 * calls; the stage then returns false and its caller stops at once, leaving the shared flags and
 * the current room to the newer switch.
 */
#include "game/places/room_manager.h"

#include <memory>

#include "engine/platform/process_memory.h"
#include "game/core/shared_files.h"
#include "game/hubs.h"
#include "game/places/picture_forecast.h"
#include "game/places/place_module.h"
#include "game/toolkit/scene_helpers.h"

namespace sb {
namespace {

constexpr char kScenePath[] = "assets/levels/common/mod_room_impl";
constexpr char kTeleportDialog[] = "int_dialog_hint";

// By `PlaceCall`.
constexpr void (PlaceModule::*kCalls[])() = {&PlaceModule::PreOpen, &PlaceModule::Open,
                                             &PlaceModule::PreClose, &PlaceModule::Close};

}  // namespace

void RoomManager::Init() { LoadSharedModule(modules, kScenePath); }

void RoomManager::Define(const std::string& room_name) const { scene[room_name].AttachTo(hub); }

PlaceModule* RoomManager::CurrentModule() const { return modules.Find<PlaceModule>(current_); }

bool RoomManager::IsZoomable(const std::string& room_name) const {
  const auto* script = modules.Find<PlaceModule>(room_name);
  return script && script->IsZoomable();
}

void RoomManager::Switch(const std::string& new_room) {
  // Outdates the switches begun before: their pending cross-fade ends and half-run stages compare
  // the number they noted with this one.
  ++switches_begun_;
  hiding_ = true;
  showing_ = false;
  // The forecast's repeating timer keeps a reference to this manager as its context, so the
  // manager has to outlive that timer.
  KeepPicturesReady(*this, new_room);
  const bool zoomable = IsZoomable(new_room) || IsZoomable(current_);
  // Re-entering the current room goes through black even if it is zoomable, so that it is closed
  // in full before it opens again.
  if (new_room != current_ && (zoomable || !RoomTransitions::VIA_BLACK_SCREEN)) {
    CrossFade(new_room);
  } else {
    SwitchThroughBlack(new_room);
  }
}

void RoomManager::SwitchThroughBlack(const std::string& new_room) {
  const std::string old_room = current_;
  if (old_room.empty()) {
    // The first room has nothing to cover, so the fade to black is skipped and only its lifting is
    // played.
    BlackCovered(old_room, new_room);
    return;
  }
  if (!HideStart(old_room)) return;
  scene[old_room].SetActive(false);
  impl.ShowBlack([this, old_room, new_room] { BlackCovered(old_room, new_room); });
}

void RoomManager::BlackCovered(const std::string& old_room, const std::string& new_room) {
  if (!HideEnd(old_room) || !ShowStart(new_room)) return;
  scene[new_room].SetActive(false).SetAlpha(1);
  impl.HideBlack([this] { BlackLifted(); });
}

void RoomManager::BlackLifted() {
  if (!ShowEnd(current_)) return;
  SetRunning(scene[RoomTransitions::BLACK_NAME], false).SetAlpha(0).AttachTo(hub);
}

void RoomManager::CrossFade(const std::string& new_room) {
  const std::string old_room = current_;
  if (!RoomTransitions::DO_ZOOM_SCREEN || scene[kTeleportDialog].Visible()) {
    // Empty names mean a plain fade. Otherwise a zoomable new room is named first; in the
    // remaining cases the old room is, even when neither is zoomable.
    impl.SetZoomSwitch("", "");
  } else if (IsZoomable(new_room)) {
    impl.SetZoomSwitch(new_room, old_room);
  } else {
    impl.SetZoomSwitch(old_room, new_room);
  }
  // A fade through black that this switch interrupts must not come back to life.
  scene[RoomTransitions::BLACK_NAME].StopAnimations().SetAlpha(0).AttachTo(hub);

  // The fades end in no set order, the new room's later where it waits for its pictures, and the old room
  // must close before the new one opens.
  const auto fade_ended = [this, new_room, this_switch = switches_begun_,
                           running = std::make_shared<int>(2)] {
    // The count starts at 2, one for each fade, and the second to end opens the room. If switch 5
    // has begun since, the fades of switch 4 still count down but open nothing.
    if (--*running == 0 && this_switch == switches_begun_) ShowEnd(new_room);
  };
  if (old_room.empty()) {
    HideEnd(old_room);
    fade_ended();
  } else {
    if (!HideStart(old_room)) return;
    impl.Hide(old_room, [this, old_room, fade_ended] {
      if (old_room != current_) HideEnd(old_room);  // A later switch may have led back into it.
      fade_ended();
    });
  }
  if (!ShowStart(new_room)) return;
  scene[new_room].SetActive(true).SetAlpha(0);
  impl.Show(new_room, fade_ended);
}

bool RoomManager::HideStart(const std::string& old_room) {
  if (!Execute(old_room, PlaceCall::kPreClose)) return false;
  scene[old_room].SetInput(false).SetActive(true);
  return true;
}

bool RoomManager::HideEnd(const std::string& old_room) {
  if (!old_room.empty()) {
    if (!Execute(old_room, PlaceCall::kClose)) return false;
    scene[old_room].AttachTo(hub).SetActive(true);
  }
  // Reached with an empty name too, when there is no old room: nothing is closed, but the flag is
  // still cleared and the autosave still runs.
  hiding_ = false;
  if (is_autosave_) common.SaveProfiles();
  return true;
}

bool RoomManager::ShowStart(const std::string& new_room) {
  showing_ = true;
  // Set before the pre-open call, so that the room's script already finds itself current, and a
  // switch it starts there treats this room as the old one.
  current_ = new_room;
  scene[new_room].AttachTo(kLevelRoot);
  if (!Execute(new_room, PlaceCall::kPreOpen)) return false;
  scene[new_room].SetInput(false).SetVisible(true);
  return true;
}

bool RoomManager::ShowEnd(const std::string& new_room) {
  if (!Execute(new_room, PlaceCall::kOpen)) return false;
  showing_ = false;
  // The last room's pictures have made way for this one's by now; the player has yet to act here.
  engine.platform.memory.ReturnFreedHeap();
  // A room that opened a zone on arrival wakes when that zone closes.
  const bool awake = !subroom.IsSubRoomOpened();
  scene[new_room].SetInput(awake).SetActive(awake);
  return true;
}

// The name is taken by value because `BlackLifted` passes `current_` itself, which a script that
// switches rooms can change before the closing hook runs.
bool RoomManager::Execute(std::string room_name, PlaceCall call) {
  const int this_switch = switches_begun_;
  RunPlaceCall(*this, room_name, call, [&] {
    if (auto* script = modules.Find<PlaceModule>(room_name))
      (script->*kCalls[static_cast<std::size_t>(call)])();
  });
  // If the call began at 4 and the script switched rooms, the counter is now 5 and the result is
  // false. A room without a script still has its hooks run.
  return this_switch == switches_begun_;
}

void RoomManager::SetCurrentRoomActive(bool active) const {
  if (current_.empty()) return;
  if (active) {
    engine.bus.Send<Command_Scene_ResetZoom>();
    common.SetMultiTouch(current_);
  }
  scene[current_].SetActive(active);
}

void RoomManager::SetCurrentRoomInput(bool input) const {
  if (!current_.empty()) scene[current_].SetInput(input);
}

}  // namespace sb
