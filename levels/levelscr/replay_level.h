#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/core/level_module.h"
#include "game/services/tutorial_answers.h"

namespace sb {

class ModuleRegistry;

// `levelscr`: one hidden-object scene or mini-game of either story, played again by itself under the
// progress type "scr". Its parameter names the module; the level loads it from its own chapter's folder,
// enters it without recording it, and the replay ends back in the extras hub.
//
// It also keeps the tutorials of the level's own replay screen and its older hunt: four boxes that follow
// one another, and the progress bar's. A start does not set them up.
class ReplayLevel : public LevelModule, public TutorialHost {
 public:
  static constexpr char kName[] = "levelscr";
  using LevelModule::LevelModule;

  void Start(const std::optional<std::string>& param) override;

  // Adds the five tutorials to the walkthrough; before the level load, so that they get their entries.
  void TutorInit();
  void OfferTutorial(const std::string& tutorial) override;
  const Answers* CurrentTutorial() const override;
  void TutorialDisable() override;
  // Whether the tutorial may show now. In custom mode without tutorials it is marked done instead.
  bool TutorialGameModeCheck(const std::string& tutorial);

  std::string tutorial_current;

  // The 40 steps that every replay may touch: the host's opening, each game's win, each scene's opening
  // and win.
  static std::vector<std::string> Walkthrough();

 private:
  void AnswerTutorial(const std::string& tutorial);

  std::map<std::string, Answers> tutorials_;
};

void RegisterReplayLevel(ModuleRegistry& registry);

}  // namespace sb
