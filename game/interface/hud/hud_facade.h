#pragma once

#include <optional>
#include <string>

#include "game/context.h"

namespace sb {

// What the notification panel shows.
struct NotificationData {
  std::string text;
  std::optional<int> count;
  std::optional<int> num;
};

// The facades of the HUD's buttons, the notification panel and the map.
class HudFacade : public Service {
 public:
  using Service::Service;

  void ButtonHintShow();
  void ButtonHintHide();
  void ButtonHintReload(float time);
  // The button shows that a hint was given.
  void ButtonHintStartAnimReloadBegin();
  // The share of the recharge that is left, from 0 to 1.
  float ButtonHintGetTime() const;
  void BtnHintUpdateInSecretRoom();

  void ButtonSkipShow();
  void ButtonSkipHide();
  void ButtonSkipReload(float time, float multiplier = 1);
  float ButtonSkipGetTime() const;

  void ButtonInfoShow(const std::string& mini_game);
  // Closes the text dialog too.
  void ButtonInfoHide();
  void ButtonInfoUpdate();
  // `ShowForGame` of the information panel: the mini-game it is shown for, "" for none.
  std::string ButtonInfoGetGame() const;
  void ButtonInfoSetGame(const std::string& mini_game);

  void ButtonResetShow();
  void ButtonResetHide();

  // `Update` and `Update_FromSetEventDone` of the task button.
  void ButtonTaskUpdate(bool shown, const std::string& task);
  void ButtonTaskStepDone(const std::string& step);

  void PanelNotificationAdd(float layer);
  void PanelNotificationShow(const std::string& kind, const NotificationData& data);
  void PanelNotificationHide();

  // Covers the screen until the level ends.
  void LoadingShow();

  void MapShow();
  void MapClose();
  void MapRoomLock(const std::string& room_name, bool lock);

  // A page that covers the HUD and closes on a press anywhere (a story, a film, a conversation, a win) keeps
  // the HUD's buttons from taking presses for a moment after it starts to close: the player's next click in
  // the same rhythm would otherwise fall through onto whatever HUD button lay under the pointer, and spend a
  // hint or open the map unasked. Tutorial boxes and notes close on buttons and papers that stand clear of
  // the HUD, and after a box the player is often meant to press the button it points at.
  void HoldHudButtonsAfterPage();
  bool HudButtonsTakePresses() const;
  // Does what a press at `point` on one of the HUD's buttons (hint, skip, map, menu, task, guide) does, and
  // answers whether there was one. For a press that first had to put a carried item home.
  bool PressHudButtonAt(Vec2 point);
  bool IsOnHudButton(const std::string& object) const;

 private:
  double hud_buttons_held_until_ = 0;  // Game seconds.
};

}  // namespace sb
