#pragma once

#include <string>
#include <vector>

#include "levels/menu/collection_screen.h"

namespace sb {

// The wall of badges: one for every flag achievement and one for every tier of every counter. A won badge
// is lit, the others dim; one won since the last visit sparkles once. A click on any badge names it.
class Achievements : public CollectionScreen {
 public:
  static constexpr char kName[] = "rm_achievements";

  using CollectionScreen::CollectionScreen;

  void Init() override;
  void PreOpen() override;
  void Open() override;
  void PreClose() override;
  void Close() override;

  void ClkAch(const std::string& badge);
  void AchMouseEnter(const std::string& badge);
  void AchMouseLeave(const std::string& badge);
  // The back key's way out: the same as the exit button.
  void Hide();

  // Every badge, in the order the wall is built.
  static std::vector<std::string> Badges();

 private:
  void LoadAch();
  void SetBadge(const std::string& badge, bool lit);

  std::vector<std::string> first_list_;
  bool achievements_show_ = false;
};

}  // namespace sb
