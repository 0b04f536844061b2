#pragma once

#include <string>

#include "game/core/place_facts.h"
#include "game/script/search_frame.h"

namespace sb {

// The frozen fountain of the square, where the frost has drawn its own copy of everything it holds. Each
// find leaves its ice twin behind, glittering; the scene ends by itself and gives nothing.
class FrostExt : public SearchFrame {
 public:
  static constexpr char kName[] = "ho_frostext";
  static inline const PlaceFacts kFacts = {.exits = {{"entrypointext"}}};

  using SearchFrame::SearchFrame;

  void Init() override;

 private:
  void RestoreFind(const FoundRecord& find) override;
  void ShowDouble(const std::string& object, bool at_once) const;
};

}  // namespace sb
