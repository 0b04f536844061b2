#pragma once

#include <string>

#include "game/interface/framework/widget.h"
#include "game/interface/inventory/slot_motion.h"
#include "game/interface/panels/panel_swap.h"

namespace sb {

inline constexpr char kPictureStrip[] = "obj_int_itempanel";  // The parent of every slot container.

// The look of the picture list: its measures and its animations. Each reports the event id it was given.
class IntItempanelImpl : public WidgetImpl {
 public:
  static constexpr char kName[] = "int_itempanel_impl";

  static constexpr float ITEM_POSITION_OFFSET = 107;
  static constexpr float ITEM_MOVE_ANIM_TIME = 0.3;
  static constexpr float ITEM_SCALE = 0.68;

  using WidgetImpl::WidgetImpl;

  void Init() override;
  void ShowAnim(const std::string& event_id) override;
  void HideAnim(const std::string& event_id) override;

  // Shows whether the strip can scroll that way.
  void ArrowSetVisible(Side side, bool live);

  void ItemSet(const std::string& slot, float x, bool visible);
  void ItemMoveAnim(const std::string& slot, SlotMove move, float x, const std::string& event_id);
  void ItemDragAnim(const std::string& holder, const std::string& home, const std::string& event_id);
  void ItemDropAnim(const std::string& holder, const std::string& home, const std::string& event_id);
  void ItemMouseEnterAnim(const std::string& holder, const std::string& event_id);
  void ItemMouseLeaveAnim(const std::string& holder, const std::string& event_id);

  // Puts "obj_<scene>_itempanel" in the strip's place, and brings the strip back.
  void HideTextPanel(const std::string& scene_name);
  void ShowTextPanel(const std::string& scene_name);

 private:
  void Slide(float from_y, float to_y, const std::string& event_id);

  PanelSwap swap_;
};

}  // namespace sb
