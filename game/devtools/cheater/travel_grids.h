#pragma once

#include <string>
#include <vector>

#include "engine/math/geometry.h"
#include "game/context.h"

namespace sb {

class Cheater;

// The designers' ways of moving through a chapter: the fast-travel grid of every place's small picture,
// the inventory grid of every item of the chapter, the companion's two buttons and the test bot's switch.
class TravelGrids : public Service {
 public:
  static constexpr char kFastTravelRoot[] = "cheater_fasttravel_content";
  static constexpr char kInventoryRoot[] = "cheater_inventory_content";

  TravelGrids(const Context& context, Cheater& panel) : Service(context), panel_(panel) {}

  void SetFastTravelGrid();
  void SwtchFastTravelGrid();
  // Slides the pictures in from below (on) or out upwards, one after another, and fades the backdrop.
  void AnimFastTravelGrid(bool on, Callback on_end = {});
  bool IsFastTravelShown() const { return fast_travel_attached_; }
  const std::vector<std::string>& FastTravelGridList() const { return grid_list_; }

  void SetInventoryGrid();
  bool IsInventoryShown() const;
  int InventoryCount() const { return inventory_count_; }
  void SwitchBacksInventoryGrid();
  void SwitchSmoothInventoryGrid();
  // A press on cell i, from 1.
  void InventoryCellPress(int cell);

  void GetHelper();
  void DropHelper();
  void BotInit();
  void BotTryStartStop();

 private:
  void BuildFastTravelGrid();
  void BuildInventoryGrid();
  void AddInventoryCell(const std::string& item, int i, const std::map<std::string, std::string>& uses);
  void UpdateBacksInventoryGrid();
  void UpdateSmoothInventoryGrid();
  void InventoryGridAnimations();
  void Scroll(float direction);
  void SetHelperDone(bool done);

  Cheater& panel_;
  bool fast_travel_attached_ = false;
  std::vector<std::string> grid_list_;
  std::vector<std::vector<std::string>> grid_array_;
  bool inventory_built_ = false;
  bool inventory_backs_ = false;
  bool inventory_smooth_ = false;
  int inventory_count_ = 0;
  std::vector<Vec2> inventory_pos_;
};

}  // namespace sb
