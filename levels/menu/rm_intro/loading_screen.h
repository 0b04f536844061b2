#pragma once

#include <string>

#include "game/context.h"

namespace sb {

// What a free-to-play build shows in the intro while its connection checks run: a spinner, messages that
// take turns, and a box with the versions and the account.
class LoadingScreen : public Service {
 public:
  using Service::Service;

  bool IsNeeded() const;
  // The sprite becomes the screen's back picture.
  void AttachTo(const std::string& sprite);
  void Detach();
  // Starts the checks. `on_done` comes in place of the first message that is due after they have completed.
  void Run(Callback on_done);

  void UpdateInfoGame();
  void HideInfo();

 private:
  void PortCheckConnections();
  void ShowNextLoadingMsg();

  Callback on_done_;
  std::string showing_slot_ = "txt_menu_loading_1";
  std::string spare_slot_ = "txt_menu_loading_2";
  int message_ = 1;
  bool may_continue_ = false;
  bool is_info_logged_ = false;
};

}  // namespace sb
