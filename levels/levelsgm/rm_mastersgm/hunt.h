#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/hints/secret_game_master.h"
#include "game/places/place_module.h"

namespace sb {

// `rm_mastersgm`: the secret game's hunt. The four hunt rooms hand it their morphing objects; it keeps the
// quests, wakes the objects of the current one, counts the finds, restores a saved hunt, follows the player
// from room to room and ends the game with the run time. It is listed first and never entered.
class Hunt : public PlaceModule, public SecretGameMaster {
 public:
  static constexpr char kName[] = "rm_mastersgm";
  static constexpr char kStartRoom[] = "rm_entrypointsgm";
  static constexpr int kRooms = 4;
  static constexpr float kLongestWake = 6;

  struct Quest {
    const char* key;
    int objects;
    const char* next;
  };
  // In their order; "lastalt" is the final object where "last" would stand in the player's room.
  static const std::vector<Quest>& Quests();
  // The 62 steps, quest by quest.
  static std::vector<std::string> Steps();
  // Whether the name is one of the hunt's rooms; names from the record pass only through here.
  static bool IsHuntRoom(const std::string& room_name);

  using PlaceModule::PlaceModule;

  void Init() override;

  void MorphRmInit(const std::string& room_name);
  void MorphRmPreOpen(const std::string& room_name);
  void GetPartQuest(const std::string& quest, int number);
  void CheckQuest(const std::string& quest);
  void StartNewQuest(const std::string& quest);
  void LoadCurQuest();
  void GotoRoom(const std::string& room_name) override;
  std::string GetCurrentRoom() const override;
  void Gate_MDown(const std::string& gate);
  void Gate_MEnter(const std::string& gate);
  void Gate_MLeave(const std::string& gate);
  // The hunt grants no achievement.
  void FailedWithoutHint() override {}
  void FailedLess6min() {}
  void FailedLess12min() {}

  bool IsWon() const { return won_; }

 private:
  void MorphActivate(const std::string& key);
  void MorphGrayUpdate(const std::string& quest);
  void Win();
  int FoundOf(const std::string& quest) const;
  static std::string PanelQuest(const std::string& quest);
  static const Quest* FindQuest(const std::string& quest);

  int rooms_built_ = 0;
  std::optional<std::set<std::string>> opened_;
  mutable std::string current_;  // Read from the record on the first question.
  bool won_ = false;
};

}  // namespace sb
