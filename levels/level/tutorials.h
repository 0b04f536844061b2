#pragma once

#include <string>

#include "game/script/chapter_tutorials.h"
#include "levels/level/tutorial_records.h"

namespace sb {

// Decides when the main story's tutorial boxes show and what their answers do. Each tutorial is a step, done
// for good once it is answered or turned down. One whose box is replaced unanswered can be offered again.
class Tutorials : public ChapterTutorials {
 public:
  using ChapterTutorials::ChapterTutorials;

  void Init() override;
  void Offer(const std::string& key) override;
  void Disable() override;
  void DisableStandard() override;

 private:
  bool IsDue(const TutorialRecord& record) const;
  bool IsWanted(const TutorialRecord& record) const;
  bool AreSwitchedOff() const;
  TutorialOptions LayOut(const TutorialRecord& record) const;

  void Show(const TutorialRecord& record);
  void Confirm();
  // Ends the current tutorial's hold on the HUD, and forgets it.
  void Release();
  void SetWidgetsInput(bool on);
  void HoldNotification(bool hold);

  bool panel_notification_on_screen_ = false;
};

}  // namespace sb
