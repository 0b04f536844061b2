/*
 * Turns a hint for a step into something to point at on screen. ShowStep first lets RedirectToGate
 * replace a goal behind a closed zone or zoomable room with the gate leading there, then chooses
 * between pointing here, working in a compound item and offering a teleport. The Show methods find
 * what stands in the way, such as an open close-up or another zone, and point at the way out of
 * it; when nothing does, ShowOwnHint points at the goal. The row is a copy, so redirecting does
 * not alter the caller's step.
 */
#include "game/hints/hint_dispatch.h"

#include "game/core/names.h"
#include "game/hints/secret_game_master.h"
#include "game/hubs.h"
#include "game/interface/inventory/int_cube.h"
#include "game/interface/part_names.h"

namespace sb {
namespace {

constexpr char kCasketButton[] = "obj_int_cube_button";
constexpr char kProvidence[] = "int_button_providence";  // The button, and the `zz` of its mode's steps.

}  // namespace

bool HintDispatch::ShowStep(const std::string& step, HintEntry row) {
  engine.log.Trace("[ H ] Hint show for < " + step + " >.");
  // Has to come before the place is compared, since it may change the row's room and zone.
  RedirectToGate(row);
  const bool same_place = IsInSamePlace(row);
  const bool in_compound_item = row.room == kCompoundItemRoom;
  // A step elsewhere is refused while a teleport offer is still recorded. This comes before the
  // energy check, so a refused hint never reaches it.
  if (!same_place && !in_compound_item && !common_impl.show_hint.dialog.empty()) return false;
  if (!port_common.CheckEnergy("hint")) return false;

  if (same_place) {
    ShowInSamePlace(row);
  } else if (in_compound_item) {
    ShowInCompoundItem(row);
  } else {
    OfferTeleport(step, row.room);
  }
  return true;
}

// A step in a zoomable room or a nested zone becomes a click on the next gate on the way there.
void HintDispatch::RedirectToGate(HintEntry& row) const {
  const std::string here = room.GetCurrent();
  if (row.room != here && ld.Room.IsZoomable(row.room) && ld.Room.GateAwailable(row.room)) {
    row = {.type = HintType::kClick,
           .use_place = ld.Room.ParentGate(row.room),
           .room = ld.Room.Parent(row.room)};
  }

  const std::string open_zone = common.GetCurrentSubRoom();
  if (!ZoneRelations::IsZz(row.zz) || !ld.SubRoom.IsOwned(row.zz)) return;
  // A goal in another room is left for the teleport, and a zone already open needs no gate.
  if (row.room != here || row.zz == open_zone) return;
  const std::string owner_gate = ld.SubRoom.OwnerGate(row.zz);
  if (open_zone.empty()) {
    row = {.type = HintType::kClick, .use_place = owner_gate, .room = here};
  } else {
    // The new row is built in full before it is assigned, so it still reads the old zone and gate.
    // The goal becomes a click on the inner zone's gate, inside the zone that owns it.
    row = {.type = HintType::kClick,
           .use_place = row.zz_gate,
           .room = here,
           .zz = ld.SubRoom.Owner(row.zz),
           .zz_gate = owner_gate};
  }
}

bool HintDispatch::IsInSamePlace(const HintEntry& row) const {
  if (profile_state.currentprogress == ProgressType::kSgm) {
    const auto* master = modules.Find<SecretGameMaster>();
    return master && master->GetCurrentRoom() == row.room;
  }
  const std::string recorded = common.GetCurrentRoom();
  // Without the test for empty, an unknown current room would match every row that has no zone.
  return !recorded.empty() && (recorded == row.room || recorded == row.zz);
}

// The order matters: a goal in a zone is settled before the room's own input is looked at, because
// an open zone may be what blocks the room.
void HintDispatch::ShowInSamePlace(const HintEntry& row) {
  const std::string here = room.GetCurrent();
  if (row.zz == here) {
    if (!PointOutOfCloseUp()) ShowOwnHint(row);
  } else if (row.zz == kCasketRoom) {
    common_impl.HintShowAnm(kCasketButton);
  } else if (!row.zz.empty()) {
    CheckRoomState(row, here);
  } else if (row.room != here || !scene[here].Input()) {
    if (!PointOutOfCloseUp()) common_impl.HintShowAnm(kZoneCloseButton);
  } else if (!ld.NoteOpened.empty()) {
    common_impl.HintShowAnm(ld.NoteOpened, !interface.GetCurrentComplexInv().empty());
  } else if (!PointOutOfCloseUp()) {
    ShowOwnHint(row);
  }
}

void HintDispatch::ShowInCompoundItem(const HintEntry& row) {
  // The wrong item, or none, is open, so the hint points at the right one in the inventory.
  if (row.zz != interface.GetCurrentComplexInv()) {
    interface.InventorySlideIn();
    interface.InventoryItemAdd(row.zz_gate);  // It is there already: this scrolls the bar to it.
    common_impl.HintShowAnm(row.zz_gate);
  } else if (row.customhint) {
    interface.ButtonHintReload(1);
    row.customhint();
  } else if (!ld.NoteOpened.empty()) {
    common_impl.HintShowAnm(ld.NoteOpened, true);
  } else {
    CheckHintType(row, true);
  }
}

void HintDispatch::OfferTeleport(const std::string& step, const std::string& location) {
  // Recording the step is what makes ShowStep refuse another offer.
  common_impl.show_hint.dialog = step;
  if (!interface.GetCurrentComplexInv().empty()) common_impl.HideComplexItem();
  // A zone already closing is not told to close again.
  if (common.IsInSubRoom() && !subroom.IsClosingNow()) ld.CloseSubRoom();
  interface.DialogHintShow(location);
}

void HintDispatch::CheckRoomState(const HintEntry& row, const std::string& room_on_screen) {
  if (PointOutOfCloseUp()) return;
  const bool room_in_front = scene[room_on_screen].Input();
  const bool needs_providence = row.zz == kProvidence;
  // The room is in front but the mode does not fit the step, so the same button is shown for
  // turning it on or off.
  if (room_in_front && needs_providence != common_impl.start_providence) {
    common_impl.HintShowAnm(kProvidence);
  } else if (room_in_front && !needs_providence) {
    common_impl.HintShowAnm(row.zz_gate);
  } else if (room_in_front || row.zz == common.GetCurrentSubRoom()) {
    ShowOwnHint(row);
  } else {
    common_impl.HintShowAnm(subroom.GetSubRoomExitButton());
  }
}

void HintDispatch::ShowOwnHint(const HintEntry& row) {
  if (!row.customhint) {
    CheckHintType(row);
    return;
  }
  row.customhint();
  PlayUsedCycle();
}

void HintDispatch::CheckHintType(const HintEntry& row, bool in_compound) {
  ld.NoteHide();
  if (row.type == HintType::kGet) {
    // A thing may be taken through a larger click zone; one that takes no press yet is not the way.
    const Obj click_zone = scene["gfx_" + GetObjectName(row.get_obj)];
    // The zone is also chosen when neither it nor the object takes input; the object is shown when
    // it takes input and the zone does not.
    const bool through_zone = click_zone.Exists() && (click_zone.Input() || !scene[row.get_obj].Input());
    common_impl.HintShowAnm(through_zone ? click_zone.Name() : row.get_obj, in_compound);
  } else if (row.type != HintType::kNone) {
    // A use step shows two things: the inventory item, then the place to use it on.
    if (row.type == HintType::kUse) common_impl.HintShowAnm(row.inv_obj);
    common_impl.HintShowAnm(row.use_place, in_compound);
  }
  // Played even for a row of type kNone, which points at nothing.
  PlayUsedCycle();
}

// An open compound item hides everything else, so closing it comes first. False when none is open.
bool HintDispatch::PointOutOfCloseUp() {
  if (interface.GetCurrentComplexInv().empty()) return false;
  common_impl.HintShowAnm(kCloseUpCloseButton, true);
  return true;
}

void HintDispatch::PlayUsedCycle() {
  interface.ButtonHintReload(1);
  interface.ButtonHintStartAnimReloadBegin();
}

}  // namespace sb
