#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/core/progress.h"
#include "game/hints/secret_game_master.h"
#include "game/places/place_module.h"

namespace sb {

// The morphing-object hunt that both secret games play: quests of numbered objects woken one quest at a
// time, finds counted on a panel, a saved hunt restored, the player followed from room to room, and a win
// with the run time. What differs between the games (names, quests, panel, sounds, the final object's
// choice) is data or a hook of the game's own class.
class MorphHunt : public PlaceModule, public SecretGameMaster {
 public:
  struct Quest {
    std::string key;
    int objects = 0;     // Finds that complete it.
    std::string next;    // The quest after it, or the game's win marker.
    int candidates = 0;  // Numbered objects that the scenes place; 0 means one per find.
    int Placed() const { return candidates ? candidates : objects; }
  };
  struct Names {
    std::string module;
    std::string suffix;  // Ends every object and step name: "sgm" ...
    ProgressType type;
    std::string level;
    std::string start_room;
    std::vector<std::string> rooms;
    std::string win;  // The marker that follows the last quest.
    std::vector<Quest> quests;
    std::string find_sound;
    float least_side = 0;        // The smallest input rectangle side of a picture.
    bool picture_plays = false;  // A woken picture runs its own animation too.
  };

  MorphHunt(const Context& context, const Names& names) : PlaceModule(context), names_(names) {}

  // The hunt steps, quest by quest and by number.
  static std::vector<std::string> StepsOf(const Names& names);
  std::vector<std::string> HuntSteps() const { return StepsOf(names_); }
  bool IsOwnRoom(const std::string& room_name) const;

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

  bool IsWon() const { return won_; }

 protected:
  const Names& names() const { return names_; }
  Progress& Run() const;
  std::string Step(const std::string& key) const { return "get_" + key + names_.suffix; }
  std::string Node(const std::string& key) const { return "obj_" + key + names_.suffix; }
  std::string Anim(const std::string& key) const { return "anm_" + key + names_.suffix; }
  std::string Picture(const std::string& key) const { return "spr_" + key + names_.suffix; }
  const Quest* FindQuest(const std::string& quest) const;
  int FoundOf(const std::string& quest) const;
  void MorphActivate(const std::string& key);

  // Wakes the unfound objects of a quest, at its start or at a restore, and answers how many woke.
  virtual int WakeQuest(const Quest& quest, bool starting);
  // The quest name that the panel shows.
  virtual std::string PanelQuest(const std::string& quest) const { return quest; }
  // Whether a press on a woken object counts now.
  virtual bool Catchable(const std::string& /*key*/) const { return true; }
  virtual void ShowHud() = 0;
  virtual void RestoreTimer(float time) = 0;
  virtual std::string GatePopup(const std::string& target) const { return target; }
  // What the win writes besides the time and the flags.
  virtual void RecordWin(Progress& run) = 0;

  // The panel: each game drives its own.
  virtual bool HasPanel() const = 0;
  virtual void PanelEnable() = 0;
  virtual void PanelQuestShown(const std::optional<std::string>& quest, const std::string& counter) = 0;
  virtual void PanelGray(bool gray) = 0;
  // The pictures of the quest's objects that are awake in the room on screen, for the panel to show what to
  // look for; a game whose panel shows none ignores them.
  virtual void PanelLookFor(const std::vector<std::string>& /*pictures*/) {}
  virtual void PanelBar(int step) = 0;
  virtual void PanelAdvance(Callback on_end) = 0;
  virtual float PanelTime() = 0;
  virtual void PanelClose() = 0;

 private:
  void MorphGrayUpdate(const std::string& quest);
  void Win();
  int OrderOf(const std::string& quest) const;

  Names names_;
  int rooms_built_ = 0;
  std::optional<std::set<std::string>> opened_;
  mutable std::string current_;  // Read from the record on the first question.
  bool won_ = false;
};

}  // namespace sb
