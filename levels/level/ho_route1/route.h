#pragma once

#include <vector>

#include "game/core/place_facts.h"
#include "game/script/search_frame.h"
#include "levels/level/ho_route1/route_view.h"

namespace sb {

// The walk across the town map to the bus stop. The route halts at four shop windows; each opens by itself
// and holds three pictured objects, and finding them sends the route on. Its end wins the scene.
class Route : public SearchFrame {
 public:
  static constexpr char kName[] = "ho_route1";
  static inline const PlaceFacts kFacts = {.exits = {{"mainstreet1"}}};

  explicit Route(const Context& context) : SearchFrame(context), view_(context) {}

  void Init() override;
  void PreOpen() override;
  void Open() override;
  void Close() override;

 private:
  std::vector<TaskPanelEntry> TaskList() const override;
  void ShowPanel() override;
  void EndWithoutDialog() override;

  bool IsStageFound() const;
  // Both do nothing while the general lock is on.
  void EndStage();
  void NextStage();
  void Arrive();

  RouteView view_;
  int stage_ = 0;
  bool completion_requested_ = false;
};

}  // namespace sb
