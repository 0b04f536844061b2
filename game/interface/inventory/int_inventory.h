#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "game/interface/framework/widget.h"
#include "game/interface/inventory/int_inventory_impl.h"
#include "game/interface/inventory/item_row.h"

namespace sb {

// The strip at the bottom of the screen that holds what the player has taken. Items fly in, scroll, and
// are dragged out to be used; what a drop does is up to the item's own drop handler. Unless it is pinned,
// the bar slides away when nothing holds it open.
class IntInventory : public PairedWidget<IntInventoryImpl> {
 public:
  static constexpr char kName[] = "int_inventory";
  static constexpr bool kHasScene = true;  // Parts of its own beside its look: its scene holds them.

  // By item, the fly-ins whose end function has yet to run. No key until the item has had one.
  std::map<std::string, int> InventoryItemAddFly;
  // The holders that are flying back to their slots.
  std::set<std::string> fly_items;

  using PairedWidget::PairedWidget;

  void Init(float layer) override;

  // Opening and closing. `mouse_over` says that the player wants the bar, which then stays for a while.
  // `Show` on an open bar asks it to close.
  void Show(bool mouse_over = false);
  void Hide(std::optional<bool> mouse_over = {});
  void SetAutohide(bool autohide, bool force = false);
  bool GetAutohide() const { return is_autohide_; }

  // As a tab of the task header.
  void ShowForTaskHeader();
  void HideForTaskHeader();
  void Switch();

  // Items. Adding a held item shares its slot; removing takes the item out however often it was added.
  void AddObject(const std::string& item, const std::string& scene_object = "",
                 const Callback& on_arrival = {});
  void DeleteObject(const std::string& item);
  void ShowObject(const std::string& item);
  void ArrowClick(Side side);
  const ItemRow& Row() const { return row_; }
  bool HasItemsInTheAir() const { return count_fly_animation_playing_ > 0; }

  // An item that is not droppable stays on the pointer: with `once`, for one drop only.
  void InvSetDropable(const std::string& item, bool dropable, bool once = false);

  // The standard flights. The first touches nothing of the bar, so any widget may use it.
  void StdItemFlyAnimation(const std::string& object, const std::string& target, const Callback& on_end = {},
                           bool reveal_target = false);
  void StdItemDragAnimation(const std::string& object, const std::string& target, const Callback& on_end);
  void StdItemDropAnimation(const std::string& object, const std::string& target, const Callback& on_end,
                            float end_scale);

 private:
  struct ItemParams {
    bool dropable = true;
    bool once = false;
    int slot_position = 0;                  // As last laid out.
    std::map<Event, Handler> own_handlers;  // What the bar's handlers took the place of.
  };

  // Registers an animation of the look, and answers its id.
  std::string Await(const std::string& event_id, Callback on_end = {});
  void ArmSharedTimer(float seconds, Callback on_end);
  void ArmIdleTimer();
  void StartHide();
  void EndOpening();

  void BuildSlot(const std::string& item);
  void StartFlyIn(const std::string& item, const std::string& scene_object, int count,
                  const Callback& on_arrival);
  void EndFlyIn(const FlyIn& fly_in, const Callback& on_arrival);
  void MoveObjects();

  void TakeOverHandlers(const std::string& item);
  void ReturnHandlers(const std::string& item);
  void CallOwnHandler(const std::string& item, Event event);
  bool IsDropable(const std::string& item) const;
  void StartDrag(const std::string& item);
  void StopDrag(const std::string& item);
  void EndDrag(const std::string& item);
  void CancelDrag(const std::string& item);
  void FlyToInventory(const std::string& item);
  void ItemMouseEnter(const std::string& item);
  void ItemMouseLeave(const std::string& item);

  ItemRow row_;
  std::map<std::string, ItemParams> objects_params_;
  std::set<std::string> flown_objects_;  // A scene object flies in once in a level.
  std::string dragging_object_;
  int count_fly_animation_playing_ = 0;  // Fly-ins and flights back, which hold the bar open.

  bool is_autohide_ = true;
  bool is_inventory_opened_ = false;
  bool is_mouse_over_inventory_ = false;
  bool is_opened_for_taskheader_ = false;
  bool is_objects_moving_ = false;
  bool block_input_inventory_ = false;
};

}  // namespace sb
