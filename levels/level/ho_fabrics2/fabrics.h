#pragma once

#include <string>

#include "game/core/place_facts.h"
#include "game/script/search_frame.h"

namespace sb {

// The tailor's cutting table and the shelves of cloth behind it. The list is twelve pictures on the item
// panel, and the win dialog opens with the last find; the red satin is the reward.
class Fabrics : public SearchFrame {
 public:
  static constexpr char kName[] = "ho_fabrics2";
  static inline const PlaceFacts kFacts = {.exits = {{"tailorshop2"}}};

  using SearchFrame::SearchFrame;

  void Init() override;
  void PreOpen() override;
  void HoComplete() override;

 private:
  void ShowPanel() override;
  void HidePanel() override;
  bool OwnStateIsSound() const override;
  void TaskComplete(const std::string& task) override;

  // Once a level: the pictures of the panel, and the presses on the finds and on all their parts.
  void MakePictures();
  std::string Picture(const std::string& task) const { return "itm_" + Word() + "_" + task; }

  bool pictures_made_ = false;
};

}  // namespace sb
