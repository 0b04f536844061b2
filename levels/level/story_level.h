#pragma once

#include <optional>
#include <string>

#include "game/script/chapter_level.h"
#include "levels/level/tutorials.h"

namespace sb {

class ModuleRegistry;

// `level`: the main story. It states what the story is made of, and keeps the story's tutorials.
class StoryLevel : public ChapterLevel {
 public:
  static constexpr char kName[] = "level";

  explicit StoryLevel(const Context& context);

  void OfferTutorial(const std::string& tutorial) override { tutorials_.Offer(tutorial); }
  const Answers* CurrentTutorial() const override { return tutorials_.Current(); }
  void TutorialDisable() override { tutorials_.Disable(); }
  void TutorialSpecialDisable() override { tutorials_.DisableStandard(); }

 private:
  GameTables Tables() const override;
  void InitTutorials() override { tutorials_.Init(); }

  Tutorials tutorials_;
};

// The level, its inventory module and its places.
void RegisterStoryLevel(ModuleRegistry& registry);

}  // namespace sb
