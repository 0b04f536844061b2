#include "game/places/item_use.h"

#include <string_view>

#include "game/core/names.h"
#include "game/hubs.h"
#include "game/interface/framework/int_frame_subroom.h"
#include "game/interface/inventory/int_complex_inv.h"
#include "game/places/inventory_module.h"

namespace sb {
namespace {

constexpr std::string_view kCloseUpPrefix = "inv_complex_";

// An item may be a looping video, or wear particles, while it is on the pointer.
void StopItem(const Scene& scene, const std::string& item) {
  if (const Obj object = scene[item];
      object.Kind() == ObjectKind::kVideo && object.Number(Prop::kLoop) != 0) {
    object.SetPlaying(false);
  }
  if (const Obj effect = scene["fx_" + NamePart(item, 2)]; effect.Active()) effect.SetActive(false);
}

// One drop of an item, and the search for what it means.
class Drop : public Service {
 public:
  Drop(const Context& context, std::string item)
      : Service(context), item_(std::move(item)), close_up_(interface.GetCurrentComplexInv()) {}

  // A press on the interface while an item is carried puts the item back, which needs no answer: on the bar
  // beside the other items, on a button, on a dialog. The other items in the bar and the places of an open
  // close-up are where items are used, and the frame round an open zone stands over the room's places, so a
  // drop there is answered as one on the room.
  bool IsPutBack() const {
    if (item_ == kHelperDragObject) return false;
    const std::string taker = engine.GetInput().HitTest(engine.GetInput().Pointer());
    const Obj object = scene[taker];
    return object.Exists() && object.IsInside(kInterfaceRoot) && !object.IsInside(IntComplexInv::kName) &&
           !object.IsInside(IntFrameSubroom::kName) && !taker.starts_with("inv_");
  }

  // Each answers whether the drop was dealt with.
  bool TryPendingSteps() {
    for (const auto& [step, row] : common_impl.hint) {
      if (row.type != HintType::kUse || row.inv_obj != item_ || ld.CheckRequirements(step)) continue;
      if (IsOnGateTo(row)) {
        Enter(row.zz);
        return true;
      }
      const bool in_mini_game = row.zz.starts_with("mg_");
      if (IsOn(row.use_place, !row.zz.empty() && !in_mini_game, row.zz)) {
        RunStep(step, in_mini_game ? row.zz : row.room);
        return true;
      }
    }
    return false;
  }

  // A press on a HUD button that put the item back then does what the button does, as the player meant.
  void PassPressToHud() const { interface.PressHudButtonAt(engine.GetInput().Pointer()); }

  // A compound item in the bar on which the item has no use opens, as a press on it would with empty hands:
  // the player who clicked another item to read its name and then the compound item meant to open that.
  bool TryOpeningCloseUpUnder() const {
    const std::string taker = engine.GetInput().HitTest(engine.GetInput().Pointer());
    if (taker == item_ || !taker.starts_with("inv_") ||
        !scene[std::string(kCloseUpPrefix) + NamePart(taker, 2)].Exists())
      return false;
    scene[taker].Call(Event::kPress);
    return true;
  }

  bool TryKnownWrongUses() {
    const InventoryModule* inventory = ld.GetInventoryModule();
    if (!inventory || !inventory->use_add.contains(item_)) return false;
    for (const KnownWrongUse& use : inventory->use_add.at(item_)) {
      if (!IsOn(use.place, common.IsInSubRoom(), use.zz)) continue;
      if (const auto* remark = std::get_if<std::string>(&use.answer)) {
        ld.ShowBbt(*remark);
        SendHelperBack();
      } else if (const Callback action = std::get<Callback>(use.answer)) {
        action();
      } else {
        engine.log.Trace("ERROR: level_inv.use_add - параметр не строка и не функция");
      }
      StopItem(scene, item_);
      return true;
    }
    return false;
  }

  void Refuse() {
    ld.SoundSfx("reserved/aud_wrong_apply");
    ld.UseItemWrong(item_);
    SendHelperBack();
  }

 private:
  bool IsOnGateTo(const HintEntry& row) const {
    return close_up_.empty() && !row.zz_gate.empty() && !ld.UseItemGotoZzLock &&
           ld.ApplyCheck(item_, row.zz_gate, false) && scene[row.use_place].Input();
  }

  bool IsOn(const std::string& place, bool in_zone, const std::string& holder) const {
    if (!close_up_.empty()) return close_up_ == holder && ld.ObjIntersectCheck(item_, place);
    // A zone's overlay may hold places whose rows name no zone.
    return ld.ApplyCheck(item_, place, in_zone) || ld.ApplyCheck(item_, place, true);
  }

  // What lies behind a gate opens. A compound item's icon in the bar is the gate of its close-up.
  void Enter(const std::string& place) {
    if (place.starts_with("zz_")) cmn.GotoSubRoom(place);
    if (place.starts_with("mg_") && !scene[RoomTransitions::BLACK_NAME].Visible()) cmn.GotoRoom(place);
    if (place.starts_with(kCloseUpPrefix)) common_impl.ShowComplexItem(place.substr(kCloseUpPrefix.size()));
  }

  void RunStep(const std::string& step, const std::string& owner) {
    Module* module = owner == kCompoundItemRoom ? ld.GetInventoryModule() : modules.Find(owner);
    if (!module || !module->RunAction(step, {.sender = item_})) {
      engine.log.ReportMissing(Missing::kAction, owner + "." + step);
    }
    StopItem(scene, item_);
  }

  void SendHelperBack() {
    if (item_ == kHelperDragObject) interface.HelperWrongApply();
  }

  const std::string item_;
  const std::string close_up_;
};

}  // namespace

void ItemUse::UseItem(const std::string& item) {
  Drop drop(*this, item);
  if (drop.IsPutBack()) return drop.PassPressToHud();
  const bool locked = UseItemLock || subroom.IsAnim();
  if (locked || !(drop.TryPendingSteps() || drop.TryKnownWrongUses() || drop.TryOpeningCloseUpUnder()))
    drop.Refuse();
}

void ItemUse::UseItemWrong(const std::string& item) {
  StopItem(scene, item);
  common_impl.WrongApply();
}

bool ItemUse::ApplyCheck(const std::string& item, const std::string& place, bool in_zone) const {
  // Rooms off screen, closed zones, and the room or zone behind the top one all share their coordinates
  // with what is in front.
  const std::string holder = ld.ObjGetOwnerZzRmMgHo(place);
  const bool in_other_zone = holder.starts_with("zz_") && holder != common.GetCurrentSubRoom();
  const bool covered = in_zone && (in_other_zone || scene[place].IsInside(room.GetCurrent()));
  return !covered && !port.topParentIsStorage(place) && scene[place].Input() &&
         common.ApplyObj(item, place, in_zone);
}

bool ItemUse::ObjIntersectCheck(const std::string& item, const std::string& place) const {
  return scene["inv_complex_" + NamePart(place, 2)].Input() && scene[place].Input() &&
         scene[item].Overlaps(place);
}

bool ItemUse::ProcessMultiUseAll(const std::string& item, const std::string& suffix) {
  const std::string object = item.starts_with("inv_") ? item : "inv_" + item;
  int uses = 0;
  for (const auto& [step, row] : common_impl.hint) {
    if (row.type != HintType::kUse || row.inv_obj != object) continue;
    if (step != "use_" + suffix && !ld.CheckRequirements(step)) return false;
    ++uses;
  }
  interface.InventoryItemRemove(object);
  return uses != 1;
}

InventoryModule* ItemUse::GetInventoryModule() const {
  for (const char* name : {"level_inv", "levelext_inv", "levelscr_inv"}) {
    if (auto* module = modules.Find<InventoryModule>(name)) return module;
  }
  return nullptr;
}

}  // namespace sb
