#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/math/geometry.h"
#include "game/context.h"

namespace sb {

class Cheater;

// The designers' grid of every item of the chapter, with a lens that follows the pointer. A press on an
// item shows its icon's layers one after another; with Insert first, it plays the story up to the item's
// take.
class InventoryGrid : public Service {
 public:
  static constexpr char kRoot[] = "cheater_inventory_content";

  InventoryGrid(const Context& context, Cheater& panel) : Service(context), panel_(panel) {}

  // Shows the grid, building it the first time, or hides it.
  void Toggle();
  bool IsShown() const;
  int Count() const { return count_; }
  void SwitchBacks();
  void SwitchSmooth();
  // A press on cell i, from 1.
  void CellPress(int cell);

 private:
  void Build();
  void AddCell(const std::string& item, int i, const std::map<std::string, std::string>& uses);
  void UpdateBacks();
  void UpdateSmooth();
  void Animate();
  void Scroll(float direction);

  Cheater& panel_;
  bool built_ = false;
  bool backs_ = false;
  bool smooth_ = false;
  int count_ = 0;
  std::vector<Vec2> homes_;
};

}  // namespace sb
