#pragma once

#include <string>

#include "game/script/chapter_tutorials.h"
#include "game/script/tutorial_record.h"

namespace sb {

// The bonus chapter's tutorial boxes: the opening question, and the one that explains a mini-game. Each is
// a step, done for good once it is answered or turned down. No place of the chapter offers them, but
// their steps are in the walkthrough and their answers are ready.
class BonusTutorials : public ChapterTutorials {
 public:
  using ChapterTutorials::ChapterTutorials;

  void Init() override;
  void Offer(const std::string& key) override;
  void Disable() override;
  void DisableStandard() override;

 private:
  void OfferQuestion();
  void OfferMiniGame();
  // Unless the player has answered or switched it off already.
  void Show(const TutorialRecord& record);
  bool IsWanted(const TutorialRecord& record);
  void Hide();
  void AcceptQuestion();
  void DeclineQuestion();
  const TutorialRecord* Find(const std::string& key) const;
};

}  // namespace sb
