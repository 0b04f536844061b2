#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "game/core/game_tables.h"
#include "game/core/level_module.h"
#include "game/script/chapter_hud.h"
#include "game/script/chapter_tutorials.h"
#include "game/services/tutorial_answers.h"

namespace sb {

// What tells one chapter level from another, besides its tables.
struct ChapterSettings {
  std::string name;  // The level: "level", "levelext" ...
  ProgressType type = ProgressType::kStd;
  std::string start_room;      // Where a new game begins.
  std::string inventory_path;  // The chapter's inventory module.
  Hud hud = StoryChapterHud();
};

// A chapter level: it sets up the HUD, states what the chapter is made of, loads the chapter's inventory
// module and tutorials, has the core load the chapter, and then shows what the loaded progress holds. A
// chapter gives its settings, its tables and its tutorials; the rest is the same for every chapter.
class ChapterLevel : public LevelModule, public TutorialHost {
 public:
  // `param` is the number of a developer's start key.
  void Start(const std::optional<std::string>& param) override;

  void OfferTutorial(const std::string& tutorial) override { tutorials_->Offer(tutorial); }
  const Answers* CurrentTutorial() const override { return tutorials_->Current(); }
  void TutorialDisable() override { tutorials_->Disable(); }
  void TutorialSpecialDisable() override { tutorials_->DisableStandard(); }

  // Widgets that a chapter may hand out on the way.
  void CubeAdd();
  void HelperAdd();
  void HintAdd() {}
  void BtnMapAdd();
  // Turns every step that needs the companion into a plain click.
  void ReplaceHelperToClicks();

  // Selects the developers' player, adding it if need be.
  void Test();

  const ChapterSettings& Settings() const { return settings_; }

 protected:
  ChapterLevel(const Context& context, ChapterSettings settings, std::unique_ptr<ChapterTutorials> tutorials)
      : LevelModule(context), settings_(std::move(settings)), tutorials_(std::move(tutorials)) {}

  // All the chapter's places, built or not, its walkthrough and its task list.
  virtual GameTables Tables() const = 0;

 private:
  void Init(const std::optional<std::string>& param);
  void InitInventory();
  void ShowLoadedProgress();

  ChapterSettings settings_;
  std::unique_ptr<ChapterTutorials> tutorials_;
};

}  // namespace sb
