#pragma once

#include <string>

#include "game/interface/inventory/int_inventory_impl.h"
#include "game/interface/panels/int_taskpanel_impl.h"

// The looks that the inventory bar and the word list take in a level with the task header. What they do not
// override keeps its standard form.
namespace sb {

// A plain bar that slides as a whole, and opens under the pointer.
class IntTaskheaderInventoryImpl : public IntInventoryImpl {
 public:
  static constexpr char kPath[] = "assets/interface/int_taskheader_inventory_impl";

  using IntInventoryImpl::IntInventoryImpl;

  void Init() override;
  void ShowAnim(const std::string& event_id) override;
  void HideAnim(const std::string& event_id) override;
  void ForceShow() override;
  void ForceHide() override;
  void TaskHeaderShowAnim(const std::string& event_id) override;
  void TaskHeaderHideAnim(const std::string& event_id) override;
  void ArrowSetVisible(Side side, bool live) override;
  void ItemFlyAnim(const FlyIn& fly_in, const std::string& event_id) override;
  void ItemMoveAnim(const std::string& slot, SlotMove move, float x, const std::string& event_id) override;

 private:
  // Dips below the screen, where the handle comes or goes unseen, and comes back up to `y`.
  void ChangeOver(bool with_handle, float y, Ease ease, const std::string& event_id);
};

// A word list whose finds always fly to their lines.
class IntTaskheaderTaskpanelImpl : public IntTaskpanelImpl {
 public:
  static constexpr char kPath[] = "assets/interface/int_taskheader_taskpanel_impl";

  using IntTaskpanelImpl::IntTaskpanelImpl;

  void Init() override;
  void ShowAnim(const std::string& event_id) override;
  void HideAnim(const std::string& event_id) override;
  void TaskHeaderShowAnim(const std::string& event_id) override;
  void TaskHeaderHideAnim(const std::string& event_id) override;

 private:
  void PlayFind(const TaskFind& find, const Callback& on_end) override;
  void FlashLine(const TaskFind& find, const Callback& on_end);
};

}  // namespace sb
