// Items entering and leaving the bar, and the layout of their slots.

#include "game/hubs.h"
#include "game/interface/inventory/int_inventory.h"

namespace sb {
namespace {

constexpr char kRemovedItems[] = "int_inventory_items_hub";
constexpr float kHolderDepth = 13;
// Has to match the time in which the look shrinks and straightens the flying picture.
constexpr float kFlightTime = 0.3;

}  // namespace

// Puts one copy of an item into the row, with a flight if there is a scene object and the level is
// not loading. Without a flight the scene object is deleted and the callback runs before this
// method returns.
void IntInventory::AddObject(const std::string& item, const std::string& scene_object,
                             const Callback& on_arrival) {
  const Obj taken = scene[scene_object];
  const bool flies = !scene_object.empty() && !engine.IsLevelLoading();
  if (flies) {
    taken.SetInput(false);
  } else if (taken.Exists()) {
    taken.Delete();
  }

  const int count = row_.Add(item);
  // Only the first copy gets handlers and a slot; later ones just raise the count. The slot has to
  // exist before StartFlyIn, which blocks its input and aims at the home node inside it.
  if (count == 1) {
    TakeOverHandlers(item);
    BuildSlot(item);
  }
  if (flies) {
    if (!flown_objects_.insert(scene_object).second) return;
    StartFlyIn(item, scene_object, count, on_arrival);
  } else {
    Invoke(on_arrival);
  }
  Show();
  MoveObjects();
}

void IntInventory::BuildSlot(const std::string& item) {
  const IntInventoryImpl& look = GetLook();
  // The position is remembered as well as used, because MoveObjects compares it with the next one
  // to choose the kind of move. With the default offset of 90, position 2 lies at x = 180.
  const int position = objects_params_[item].slot_position = row_.SlotPosition(item);
  scene.Create(SlotOf(item), ObjectKind::kNode, kInventoryRow).SetX(look.ITEM_POSITION_OFFSET * position);
  scene.Create(HomeOf(item), ObjectKind::kNode, SlotOf(item));
  scene.Create(HolderOf(item), ObjectKind::kNode, HomeOf(item)).SetZ(kHolderDepth).SetScale(look.ITEM_SCALE);
  scene[item].AttachTo(HolderOf(item)).SetPos({}).SetInput(true);
}

void IntInventory::StartFlyIn(const std::string& item, const std::string& scene_object, int count,
                              const Callback& on_arrival) {
  if (on_arrival) {
    // The end function may decide whether the item can be dragged.
    scene[SlotOf(item)].SetInput(false);
    // Counts the flights that still owe a callback. With two copies in the air the slot takes
    // input again only when the second has landed.
    ++InventoryItemAddFly[item];
  }
  ld.SoundSfx("reserved/aud_get_inv_sfx");

  // An item that left and came back counts from 1 again, perhaps while an earlier copy is in the air.
  const std::string stem = "fly_int_inventory_" + GetObjectName(item) + "_";
  int number = count;
  while (scene[stem + std::to_string(number)].Exists()) ++number;
  // Whether this is the first copy depends on the count, not on the number in the name: an item
  // that came back while an old copy flies may get number 2 and still has to reveal its slot.
  const FlyIn fly_in{item, scene_object, stem + std::to_string(number), count == 1};

  const Obj taken = scene[scene_object];
  scene.Create(fly_in.flying_node, ObjectKind::kNode, InterfaceWidget_Top_Name)
      .SetInput(false)
      .SetPos(taken.PosIn(InterfaceWidget_Top_Name))
      .SetAngle(taken.AngleIn() - taken.Angle());
  ++count_fly_animation_playing_;
  // A first copy must not be seen in the bar before it lands. For later ones the home stays
  // visible, since it already shows the item.
  if (fly_in.is_first) scene[HomeOf(item)].SetScale(0);
  GetLook().ItemFlyAnim(fly_in, Await("item_fly_" + item + "_" + std::to_string(number),
                                      [this, fly_in, on_arrival] { EndFlyIn(fly_in, on_arrival); }));
}

// Undoes what StartFlyIn set up, so it has to run once for each flight: it removes both nodes and
// lowers both counters.
void IntInventory::EndFlyIn(const FlyIn& fly_in, const Callback& on_arrival) {
  scene[fly_in.scene_object].Delete();
  scene[fly_in.flying_node].Delete();
  --count_fly_animation_playing_;
  if (on_arrival) {
    if (--InventoryItemAddFly[fly_in.item] == 0) scene[SlotOf(fly_in.item)].SetInput(true);
    // The item may have been taken out of the bar during its flight, and then the callback is
    // dropped.
    if (row_.Holds(fly_in.item)) on_arrival();
  }
  Hide();
}

void IntInventory::StdItemFlyAnimation(const std::string& object, const std::string& target,
                                       const Callback& on_end, bool reveal_target) {
  scene.StartFlight({.kind = FlightKind::kSceneToInventory,
                     .object = object,
                     .target = target,
                     .show = reveal_target,
                     .time = kFlightTime,
                     .on_arrival = on_end});
}

// Removes the item whatever its count. The drag is cancelled first, while the holder and the
// parameters still exist, and the cleared dragging_object_ tells StopDrag that the item is gone.
void IntInventory::DeleteObject(const std::string& item) {
  if (!row_.Holds(item)) return;
  if (item == dragging_object_) CancelDrag(item);
  // The row has to forget the item before MoveObjects runs, which would otherwise create new
  // parameters for it after ReturnHandlers has erased them.
  row_.Remove(item);
  ReturnHandlers(item);
  MoveObjects();
  if (GetLook().DONT_DELETE_ITEMS) {
    // The item is moved out from under its holder before that is deleted, so that it can be added
    // again later.
    scene[item].AttachTo(kRemovedItems);
  } else {
    scene[item].Delete();
  }
  scene[HolderOf(item)].Delete();
  scene[SlotOf(item)].Delete();
  interface.PopupHide(NamePlateOf(item));
  Hide();
}

void IntInventory::ShowObject(const std::string& item) {
  if (row_.Reveal(item)) MoveObjects();
}

void IntInventory::ArrowClick(Side side) {
  // The order matters: while the items are moving, a click must not shift the row's window.
  if (is_objects_moving_ || !row_.Scroll(side)) return;
  ld.SoundSfx("reserved/aud_inv_next_stuff");
  MoveObjects();
}

void IntInventory::MoveObjects() {
  IntInventoryImpl& look = GetLook();
  const auto settle = [this] { is_objects_moving_ = false; };
  is_objects_moving_ = true;
  for (const Side side : {Side::kLeft, Side::kRight}) look.ArrowSetVisible(side, row_.CanScroll(side));
  for (const ItemRow::Entry& entry : row_.Entries()) {
    const int to = row_.SlotPosition(entry.name);
    // Stores the new position and yields the old one in one step, so the next call starts from
    // where this one sends the slot.
    const int from = std::exchange(objects_params_[entry.name].slot_position, to);
    const SlotMove move = ClassifyMove(row_, from, to);
    look.ItemMoveAnim(SlotOf(entry.name), move, look.ITEM_POSITION_OFFSET * to,
                      Await("item_move_" + entry.name, settle));
  }
  // An empty row has no item whose animation could report, so the timer makes sure that the arrows
  // come free again.
  ArmSharedTimer(look.ITEM_MOVE_ANIM_TIME, settle);
}

}  // namespace sb
