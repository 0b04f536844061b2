#pragma once

#include <string>
#include <vector>

#include "game/context.h"

namespace sb {

// The frame of questions that slides in from the left edge during a conversation. It keeps no state of its
// own, and holds the room lock while it moves.
class ChoiceMenu : public Service {
 public:
  using Service::Service;

  // Puts it off screen at once.
  void Park();
  // One button for each text id, up to three. A press calls the conversation's `ChoiceClk`.
  void SlideIn(const std::vector<std::string>& questions);
  void SlideOut(Callback on_end);
  void ClearButtons();

 private:
  // Answers the height of its text.
  float FillButton(int number, int count, const std::string& question);
  float ShownX() const;
};

}  // namespace sb
