#pragma once

#include "game/core/place_facts.h"
#include "levels/levelext/bonus_search.h"

namespace sb {

// The basement under the house on the hill: a year of the household's odds and ends on shelves and crates.
// Twelve words, the completion dialog, and the old door knocker as the reward.
class Basement : public BonusSearch {
 public:
  static constexpr char kName[] = "ho_basementext";
  static inline const PlaceFacts kFacts = {.exits = {{"outsidehouseext"}}};

  using BonusSearch::BonusSearch;

  void Init() override;
};

}  // namespace sb
