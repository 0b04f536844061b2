#pragma once

#include "game/core/place_facts.h"
#include "game/script/search_frame.h"

namespace sb {

// The basement under the house on the hill: a year of the household's odds and ends on shelves and crates.
// Twelve words, the completion dialog, and the old door knocker as the reward.
class BasementExt : public SearchFrame {
 public:
  static constexpr char kName[] = "ho_basementext";
  static inline const PlaceFacts kFacts = {.exits = {{"outsidehouseext"}}};

  using SearchFrame::SearchFrame;

  void Init() override;
};

}  // namespace sb
