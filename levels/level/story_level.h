#pragma once

#include <optional>
#include <string>

#include "game/core/level_module.h"
#include "game/services/tutorial_answers.h"
#include "levels/level/tutorials.h"

namespace sb {

class ModuleRegistry;

// `level`: the main story. It sets up the HUD, states what the story is made of, and has the core load it.
class StoryLevel : public LevelModule, public TutorialHost {
 public:
  static constexpr char kName[] = "level";

  explicit StoryLevel(const Context& context) : LevelModule(context), tutorials_(context) {}

  // `param` is the number of a developer's start key.
  void Start(const std::optional<std::string>& param) override;

  void OfferTutorial(const std::string& tutorial) override { tutorials_.Offer(tutorial); }
  const Answers* CurrentTutorial() const override { return tutorials_.Current(); }
  void TutorialDisable() override { tutorials_.Disable(); }
  void TutorialSpecialDisable() override { tutorials_.DisableStandard(); }

  // Widgets that a story may hand out on the way. This one does not.
  void CubeAdd();
  void HelperAdd();
  void HintAdd() {}
  void BtnMapAdd();
  // Turns every step that needs the companion into a plain click.
  void ReplaceHelperToClicks();

  // Selects the developers' player, adding it if need be.
  void Test();

 private:
  void AddWidgets();
  void Init(const std::optional<std::string>& param);
  void ShowLoadedProgress();

  Tutorials tutorials_;
};

// The level, its inventory module and its places.
void RegisterStoryLevel(ModuleRegistry& registry);

}  // namespace sb
