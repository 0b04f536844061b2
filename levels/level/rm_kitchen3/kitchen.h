#pragma once

#include "game/core/place_facts.h"
#include "game/script/location.h"

namespace sb {

// Jacob's kitchen, where the story ends. His parents wait by the stove with Grandma's recipe for Dad's
// sandwiches; the dining table, the wide windowsill with its old toy chest, the oven and the kitchen stands
// hold what the recipe wants. The sandwiches are made at the counter, warmed in the oven and put on the
// table, and the closing film hands over to the credits.
class Kitchen : public Location {
 public:
  static constexpr char kName[] = "rm_kitchen3";
  static inline const PlaceFacts kFacts = {.map = {3, "jacobshouse3"},
                                           .exits = {{"jacobshouse3"}},
                                           .collectibles = {.miniature = 7},
                                           .videos = {{"vid_kitchen3_vid_outro3lvl"}}};
  using Location::Location;

  void Init() override;
  void PreOpen() override;

 private:
  void InitWelcome();
  void InitEnding();
  void InitDiningTable();
  void InitWindowsill();
  void InitOven();
  void InitKitchenStands();
};

}  // namespace sb
