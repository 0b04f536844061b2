#pragma once

#include <string>
#include <vector>

#include "game/context.h"
#include "game/script/tutorial_record.h"
#include "game/services/tutorial_answers.h"

namespace sb {

// A chapter's tutorial boxes: when each shows and what its answers do. Each tutorial is a step, done for good
// once it is answered or turned down.
class ChapterTutorials : public Service {
 public:
  using Service::Service;
  virtual ~ChapterTutorials() = default;

  // Appends the tutorials to the walkthrough.
  virtual void Init() = 0;

  // Shows it if its moment has come and the player wants it.
  virtual void Offer(const std::string& key) = 0;
  // What the box on screen does when answered; null when none is.
  const TutorialHost::Answers* Current() const { return current_ ? &answers_ : nullptr; }

  // Their caller hides the box.
  virtual void Disable() = 0;
  virtual void DisableStandard() = 0;

 protected:
  // Marks a tutorial done for good; one done already stays as it is.
  void Retire(const std::string& key);
  // Every tutorial of the chapter, or all but the special ones that the standard switch leaves on.
  void RetireAll(bool special_too);

  std::vector<TutorialRecord> records_;
  const TutorialRecord* current_ = nullptr;  // The one on screen.
  TutorialHost::Answers answers_;
};

}  // namespace sb
