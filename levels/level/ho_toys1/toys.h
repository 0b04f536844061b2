#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/core/place_facts.h"
#include "game/script/search_frame.h"

namespace sb {

// The back of the delivery van, where the load has spilled. Twelve toys count towards one task and fly into
// two boxes, six each. Closing the first clears the way deeper into the van; closing the second uncovers
// Jonathan's lost box, which is the last find.
class Toys : public SearchFrame {
 public:
  static constexpr char kName[] = "ho_toys1";
  static inline const PlaceFacts kFacts = {.exits = {{"busstop1"}}};

  using SearchFrame::SearchFrame;

  void Init() override;
  void PreOpen() override;

 private:
  std::vector<TaskPanelEntry> TaskList() const override;
  void ShowPanel() override;
  void RestoreFind(const FoundRecord& find) override;
  // The key is a toy's or the lost box's.
  void TaskComplete(const std::string& key) override;
  void GiveReward() override;
  std::map<std::string, std::vector<std::string>> TaskObjects() const override;

  void FreeCoveredToy();
  void SetFreed(const std::string& key);
  void UpdateTaskText();
  // Each closes its box once enough toys are found: as a show if `live` and the last has just come in.
  void ItemFound6Check(bool live);
  void ItemFound12Check(bool live);
  void SetStarFlight(bool on);
  int FoundCount() const { return static_cast<int>(Record().found.size()); }
};

}  // namespace sb
