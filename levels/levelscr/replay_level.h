#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/core/level_module.h"
#include "game/script/replay_host.h"
#include "game/services/tutorial_answers.h"

namespace sb {

class ModuleRegistry;

// `levelscr`: one hidden-object scene or mini-game of either story, played again by itself under the
// progress type "scr". Its parameter names the module; the level loads it from its own chapter's folder,
// enters it without recording it, and the replay ends back in the extras hub.
//
// It serves the replayed mini-games: it plays the steps that a game's own scene holds besides its win,
// since a replay has no story behind it, and it ends a won replay.
//
// It also keeps the tutorials of the level's own replay screen and its older hunt: four boxes that follow
// one another, and the progress bar's. A start does not set them up.
class ReplayLevel : public LevelModule, public TutorialHost, public ReplayHost {
 public:
  static constexpr char kName[] = "levelscr";
  using LevelModule::LevelModule;

  void Start(const std::optional<std::string>& param) override;

  void LoadHandlerMg(const std::string& game_room, const std::vector<std::string>& exceptions) override;
  void ResetMgGame(bool force) override;
  // Ends the replay of a game: once it is won, or when forced, it is forgotten with its board and the
  // player goes back to the extras.
  void EndGameReplay(const std::string& game_room, bool force);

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
