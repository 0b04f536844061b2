#pragma once

#include "game/script/chapter_level.h"

namespace sb {

class ModuleRegistry;

// `levelext`: the bonus chapter, a year on, played under its own walkthrough. It states what the chapter is
// made of, and which tutorials it has.
class BonusLevel : public ChapterLevel {
 public:
  static constexpr char kName[] = "levelext";

  explicit BonusLevel(const Context& context);

 private:
  GameTables Tables() const override;
};

// The level, its inventory module and its places.
void RegisterBonusLevel(ModuleRegistry& registry);

}  // namespace sb
