#pragma once

#include <string>
#include <vector>

#include "game/context.h"
#include "game/script/tutorial_record.h"
#include "game/services/tutorial_answers.h"

namespace sb {

// The bonus chapter's tutorial boxes: the opening question, and the one that explains a mini-game. Each is
// a step, done for good once it is answered or turned down. No place of the chapter offers them yet, but
// their steps are in the walkthrough and their answers are ready.
class BonusTutorials : public Service {
 public:
  using Service::Service;

  // Appends the tutorials to the walkthrough.
  void Init();

  // Shows it if its moment has come and the player wants it.
  void Offer(const std::string& key);
  // What the box on screen does when answered; null when none is.
  const TutorialHost::Answers* Current() const { return current_ ? &answers_ : nullptr; }

  // Their caller hides the box.
  void Disable();
  void DisableStandard();

 private:
  void OfferQuestion();
  void OfferMiniGame();
  // True when the box came up.
  bool Show(const TutorialRecord& record);
  bool IsWanted(const TutorialRecord& record);
  void Hide();
  void AcceptQuestion();
  void DeclineQuestion();
  void Retire(const std::string& key);
  const TutorialRecord* Find(const std::string& key) const;

  std::vector<TutorialRecord> records_;
  const TutorialRecord* current_ = nullptr;
  TutorialHost::Answers answers_;
};

}  // namespace sb
