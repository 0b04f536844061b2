#pragma once

#include <string>
#include <vector>

#include "levels/levelsgm/morph_hunt.h"

namespace sb {

// `rm_mastersgm`: the secret game's hunt. The four hunt rooms hand it their morphing objects; it keeps the
// quests, wakes the objects of the current one, counts the finds, restores a saved hunt, follows the player
// from room to room and ends the game with the run time. It is listed first and never entered.
class MasterSgm : public MorphHunt {
 public:
  static constexpr char kName[] = "rm_mastersgm";
  static constexpr char kStartRoom[] = "rm_entrypointsgm";
  static constexpr int kRooms = 4;

  // The 62 steps, quest by quest.
  static std::vector<std::string> Steps();
  // Whether the name is one of the hunt's rooms; names from the record pass only through here.
  static bool IsHuntRoom(const std::string& room_name);

  explicit MasterSgm(const Context& context);

  // The hunt grants no achievement.
  void FailedWithoutHint() override {}
  void FailedLess6min() {}
  void FailedLess12min() {}

 protected:
  int WakeQuest(const Quest& quest, bool starting) override;
  std::string PanelQuest(const std::string& quest) const override;
  void ShowHud() override;
  void RestoreTimer(float time) override;
  void RecordWin(Progress& run) override;

  bool HasPanel() const override;
  void PanelEnable() override;
  void PanelQuestShown(const std::optional<std::string>& quest, const std::string& counter) override;
  void PanelGray(bool gray) override;
  void PanelLookFor(const std::vector<std::string>& pictures) override;
  void PanelBar(int step) override;
  void PanelAdvance(Callback on_end) override;
  float PanelTime() override;
  void PanelClose() override;
};

}  // namespace sb
