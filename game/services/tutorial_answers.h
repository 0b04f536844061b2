#pragma once

#include <string>

#include "game/context.h"

namespace sb {

// A chapter module that has tutorials.
class TutorialHost {
 public:
  struct Answers {
    Callback click;
    Callback click_no;  // Without it, "no" switches all tutorials off.
  };

  virtual ~TutorialHost() = default;
  // The answers of `tutorial_current`; null when there is none.
  virtual const Answers* CurrentTutorial() const = 0;
  virtual void TutorialDisable() = 0;
  virtual void TutorialSpecialDisable() {}
};

// Hands the player's answer to a tutorial box on to the chapter being played.
class TutorialAnswers : public Service {
 public:
  using Service::Service;

  // "yes", "no", "skip", or "empty" for a press beside the box.
  void Tutorial_Click(const std::string& button_id);
};

}  // namespace sb
