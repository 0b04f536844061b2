#pragma once

#include "game/script/chapter_level.h"

namespace sb {

class ModuleRegistry;

// `level`: the main story. It states what the story is made of, and which tutorials it has.
class StoryLevel : public ChapterLevel {
 public:
  static constexpr char kName[] = "level";

  explicit StoryLevel(const Context& context);

 private:
  GameTables Tables() const override;
};

// The level, its inventory module and its places.
void RegisterStoryLevel(ModuleRegistry& registry);

}  // namespace sb
