#pragma once

#include "game/core/place_facts.h"
#include "game/script/search_frame.h"

namespace sb {

// The lost-property stall on the square. Twelve words; three things are shut away in a tied parcel, a
// chalked-over case and a locked tin, and the tool for each lies somewhere on the stall to be dragged there.
// The electrical tape is the reward.
class ForgottenStuff : public SearchFrame {
 public:
  static constexpr char kName[] = "ho_forgottenstuff2";
  static inline const PlaceFacts kFacts = {.exits = {{"townsquare2"}}};

  using SearchFrame::SearchFrame;

  void Init() override;
};

}  // namespace sb
