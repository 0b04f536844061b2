#pragma once

#include <string>

#include "game/interface/framework/widget.h"
#include "game/interface/inventory/inventory_names.h"
#include "game/interface/inventory/slot_motion.h"

namespace sb {

// Sent at every slide of the bar (true when it leaves), and by the pin button with the auto-hide flag.
struct Event_Inventory_Lock_Change {
  bool changeto = false;
};

// One taken object on its way into the bar.
struct FlyIn {
  std::string item;
  std::string scene_object;
  std::string flying_node;
  bool is_first = false;  // Its arrival reveals the item's slot.
};

// The look of the inventory bar: its measures and all its animations. Every animation reports the event
// id it was given to the bar. Another look derives from this one, and keeps its name.
class IntInventoryImpl : public WidgetImpl {
 public:
  static constexpr char kName[] = "int_inventory_impl";

  float ITEM_POSITION_OFFSET = 90;
  float ITEM_SCALE = 0.75;
  float ITEM_SCALE_FOCUS = 0.85;
  float ITEM_MOVE_ANIM_TIME = 0.3;
  float ITEM_MOUSE_OVER_ANIM_TIME = 0.15;
  bool DONT_DELETE_ITEMS = true;

  using WidgetImpl::WidgetImpl;

  void Init() override;

  void ShowAnim(const std::string& event_id) override;
  void HideAnim(const std::string& event_id) override;
  virtual void ForceShow();
  virtual void ForceHide();
  // Only a look that shares the screen with the task header moves for it.
  virtual void TaskHeaderShowAnim(const std::string& /*event_id*/) {}
  virtual void TaskHeaderHideAnim(const std::string& /*event_id*/) {}
  // Opens an auto-hiding bar for a tutorial, and releases it.
  void TempLock(bool on);

  // Shows whether the row can scroll that way.
  virtual void ArrowSetVisible(Side side, bool live);

  virtual void ItemFlyAnim(const FlyIn& fly_in, const std::string& event_id);
  void ItemDragAnim(const std::string& holder, const std::string& home, const std::string& event_id);
  void ItemDropAnim(const std::string& holder, const std::string& home, const std::string& event_id);
  virtual void ItemMoveAnim(const std::string& slot, SlotMove move, float x, const std::string& event_id);
  void ItemMouseEnterAnim(const std::string& holder, const std::string& event_id);
  void ItemMouseLeaveAnim(const std::string& holder, const std::string& event_id);

 private:
  void Slide(bool away, float first_frame, const std::string& event_id);
  void RunSparkle();

  std::string PictureFor(const FlyIn& fly_in) const;
  Obj MakeMorph(const FlyIn& fly_in);
  void CopyFirstChild(const std::string& item, const std::string& parent);
  void Launch(const FlyIn& fly_in, const std::string& event_id);
  void AddEffect(const FlyIn& fly_in, const std::string& name, const std::string& resource, float depth);

  bool do_fly_anim_ = false;
  bool temp_locked_ = false;
};

}  // namespace sb
