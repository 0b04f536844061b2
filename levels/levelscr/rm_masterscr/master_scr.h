#pragma once

#include <string>
#include <vector>

#include "levels/levelsgm/morph_hunt.h"

namespace sb {

class ModuleRegistry;

// `rm_masterscr`: the replay level's older hunt, the secret game's quests under the progress "scr" and
// driven through the replay panel. Its objects are caught only in the middle of their morph, its last
// quest picks one of two candidates away from the player, and its win lists the completion awards earned.
// Nothing enters it; only the replay panel's win panel would return from it.
class MasterScr : public MorphHunt {
 public:
  static constexpr char kName[] = "rm_masterscr";
  static constexpr char kStartRoom[] = "rm_entrypointscr";
  static constexpr char kWin[] = "winscr";
  static constexpr char kLastQuest[] = "goodie";
  // The part of the morph cycle in which an object can be caught, in frames.
  static constexpr float kFirstCatchFrame = 30;
  static constexpr float kLastCatchFrame = 390;
  static constexpr float kLessThan12Min = 720;

  explicit MasterScr(const Context& context);

  static const Names& OlderNames();

  void PlaySecretgame();
  void ResetSecretgame();
  void go_back();

  void FailedWithoutHint() override;
  void FailedLess6min();
  void FailedLess12min();

 protected:
  int WakeQuest(const Quest& quest, bool starting) override;
  bool Catchable(const std::string& key) const override;
  void ShowHud() override;
  void RestoreTimer(float time) override;
  std::string GatePopup(const std::string& target) const override;
  void RecordWin(Progress& run) override;

  bool HasPanel() const override;
  void PanelEnable() override;
  // The replay panel shows neither quest, bar nor awards: those calls leave it as it is.
  void PanelQuestShown(const std::optional<std::string>& /*quest*/, const std::string& /*counter*/) override {
  }
  void PanelGray(bool /*gray*/) override {}
  void PanelBar(int /*step*/) override {}
  void PanelAdvance(Callback on_end) override;
  float PanelTime() override;
  void PanelClose() override;

 private:
  // Sets a failed flag once; answers whether this call set it.
  bool FailOnce(const std::string& flag);
};

void RegisterMasterScr(ModuleRegistry& registry);

}  // namespace sb
