#pragma once

#include <string>
#include <vector>

#include "game/context.h"
#include "game/services/tutorial_answers.h"
#include "levels/level/tutorial_records.h"

namespace sb {

// Decides when the main story's tutorial boxes show and what their answers do. Each tutorial is a step, done
// for good once it is answered or turned down. One whose box is replaced unanswered can be offered again.
class Tutorials : public Service {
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
  bool IsDue(const TutorialRecord& record) const;
  bool IsWanted(const TutorialRecord& record) const;
  bool AreSwitchedOff() const;
  TutorialOptions LayOut(const TutorialRecord& record) const;

  void Show(const TutorialRecord& record);
  void Confirm();
  void Retire(const std::string& key);
  // Ends the current tutorial's hold on the HUD, and forgets it.
  void Release();
  void SetWidgetsInput(bool on);
  void HoldNotification(bool hold);

  std::vector<TutorialRecord> records_;
  const TutorialRecord* current_ = nullptr;
  TutorialHost::Answers answers_;
  bool panel_notification_on_screen_ = false;
};

}  // namespace sb
