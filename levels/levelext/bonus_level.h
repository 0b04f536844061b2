#pragma once

#include <string>

#include "game/script/chapter_level.h"
#include "levels/levelext/tutorials.h"

namespace sb {

class ModuleRegistry;

// `levelext`: the bonus chapter, a year on, played under its own walkthrough. It states what the chapter is
// made of, and keeps the chapter's tutorials.
class BonusLevel : public ChapterLevel {
 public:
  static constexpr char kName[] = "levelext";

  explicit BonusLevel(const Context& context);

  void OfferTutorial(const std::string& tutorial) override { tutorials_.Offer(tutorial); }
  const Answers* CurrentTutorial() const override { return tutorials_.Current(); }
  void TutorialDisable() override { tutorials_.Disable(); }
  void TutorialSpecialDisable() override { tutorials_.DisableStandard(); }

 private:
  GameTables Tables() const override;
  void InitTutorials() override { tutorials_.Init(); }

  BonusTutorials tutorials_;
};

// The level, its inventory module and its places.
void RegisterBonusLevel(ModuleRegistry& registry);

}  // namespace sb
