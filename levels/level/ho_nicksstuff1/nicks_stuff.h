#pragma once

#include "game/core/place_facts.h"
#include "game/script/search_frame.h"

namespace sb {

// The inside of Nick's gripsack: twelve words, three of them under something that must be opened, and four
// papers that give away who Nick is. The snowball lies at the bottom.
class NicksStuff : public SearchFrame {
 public:
  static constexpr char kName[] = "ho_nicksstuff1";
  static inline const PlaceFacts kFacts = {.exits = {{"entrypoint"}}};

  using SearchFrame::SearchFrame;

  void Init() override;
};

}  // namespace sb
