#pragma once

#include <string>
#include <vector>

#include "engine/math/geometry.h"
#include "game/context.h"

namespace sb {

class Cheater;

// The designers' ways of moving through a chapter: the fast-travel grid of every place's small picture,
// the companion's two buttons and the test bot's switch. The grid of items is `InventoryGrid`.
class TravelGrids : public Service {
 public:
  static constexpr char kFastTravelRoot[] = "cheater_fasttravel_content";

  TravelGrids(const Context& context, Cheater& panel) : Service(context), panel_(panel) {}

  void SetFastTravelGrid();
  void SwtchFastTravelGrid();
  // Slides the pictures in from below (on) or out upwards, one after another, and fades the backdrop.
  void AnimFastTravelGrid(bool on, Callback on_end = {});
  const std::vector<std::string>& FastTravelGridList() const { return grid_list_; }

  void GetHelper();
  void DropHelper();
  void BotInit();
  void BotTryStartStop();

 private:
  void BuildFastTravelGrid();
  void SetHelperDone(bool done);

  Cheater& panel_;
  bool fast_travel_attached_ = false;
  std::vector<std::string> grid_list_;
  std::vector<std::vector<std::string>> grid_array_;
};

}  // namespace sb
