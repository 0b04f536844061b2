#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/places/place_module.h"
#include "levels/levelscr/rm_secretroomscr/older_hub_state.h"

namespace sb {

// `rm_secretroomscr`: the replay level's only listed place, loaded at every start and never entered.
//
// It carries a replay screen of its own, older than the extras hub, with three tabs: the mini-games,
// the searches and the secret game. Its positions live in the replays' record; a press on Play enters the
// entry shown, without leaving this level.
class SecretRoomScr : public PlaceModule {
 public:
  static constexpr char kMiniGames[] = "minigames";
  static constexpr char kScenes[] = "hogames";
  static constexpr char kSecretGame[] = "secretgame";

  static constexpr char kName[] = "rm_secretroomscr";
  using PlaceModule::PlaceModule;

  void Init() override;

  // The secret game from here, without the hub's unlock test.
  void PlaySg();

  // The replay screen.
  void PreOpen() override;
  void Open() override;
  void Close() override;

  // Shows the tab (1 to 3) in place of the one shown.
  void UpdateScr(int tab);
  // Fades a tab's panel out and takes it off the screen.
  void CloseScr(const std::string& tab);
  void ActivateScr(bool input, const std::string& object = "");
  // One step through the shown list, 1 or -1, wrapping at both ends.
  void ClkArrow(int step);
  void MgNext(int step);
  void HoNext(int step);

  void Play();
  void PlayMg();
  void PlayHo();
  // Loads the shown mini-game's module again.
  void ReloadMg();
  // Forgets the shown entry: a game or a search starts afresh, the secret game asks first.
  void Reset() override;
  void ResetHoGame();

  void ClkTimeBtn();
  // The best time, and the time of the run just won when there is one.
  void ShowTime(float best, std::optional<float> run = {});
  void HideTime();
  void ButtonDownExit();
  void ButtonMouseEnter(const std::string& button);
  void ButtonMouseLeave(const std::string& button);

  // Enters a room without recording it, and remembers it.
  void GotoRoom(const std::string& room_name);
  const std::string& GetCurrentRoom() const { return current_room_; }

  void FailedWithoutHint();
  void FailedLess6min();
  void FailedLess12min();

  const OlderHubState& State() const { return state_; }

 private:
  void RegisterRows();

  void BindButtons();
  void MakePictures();
  void ShowTab(int tab);
  // The title, the arrows and the pressed tab button of a tab.
  void ShowChrome(int tab);
  void Browse(const std::string& tab, int& current, int step);
  void Enter(const std::string& module);
  void Store();
  // Sets a failed award's flag in the replays' record once.
  void FailOnce(const std::string& flag);

  OlderHubState state_;
  bool pictures_made_ = false;
  std::string current_room_;
};

}  // namespace sb
