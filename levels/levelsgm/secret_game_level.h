#pragma once

#include <map>
#include <optional>
#include <string>

#include "game/core/level_module.h"
#include "game/interface/dialogs/dialog_facade.h"
#include "game/services/tutorial_answers.h"

namespace sb {

class ModuleRegistry;

// `levelsgm`: the timed secret game, a hunt for morphing objects through four rooms. It adds the HUD with
// the secret game's panel, lists the hunt and its rooms, and keeps the hunt's tutorials, which a player
// answers once.
class SecretGameLevel : public LevelModule, public TutorialHost {
 public:
  static constexpr char kName[] = "levelsgm";
  using LevelModule::LevelModule;

  void Start(const std::optional<std::string>& param) override;
  // "tutorial_opnsgm" and the boxes that follow it; "tutorial_prgbar" at each quest start.
  void OfferTutorial(const std::string& tutorial) override;

  const Answers* CurrentTutorial() const override;
  void TutorialDisable() override;

  std::string tutorial_current;

 private:
  struct Tutorial {
    std::string needs;  // The step that must be answered first.
    bool block_input = false;
    Vec2 pos;
    std::optional<TutorialArrow> arrow;
    std::string next;  // Offered 0.3 s after this one is answered.
    Answers answers;
  };

  void InitTutorials();
  void ShowTutorial(const std::string& step);
  // Whether the step may show now; in custom mode without tutorials it is marked done instead.
  bool ModeAllows(const std::string& step);
  void Answer(const std::string& step);
  // How far the screen reaches beyond each side of the field.
  float WideOffset() const;

  std::map<std::string, Tutorial> tutorials_;
};

void RegisterSecretGameLevel(ModuleRegistry& registry);

}  // namespace sb
