#pragma once

#include <string>

#include "game/core/optional_modules.h"
#include "levels/menu/menu_screen.h"

namespace sb {

// A chain of screens, each held for as long as its lines take to read. A chapter level loads it too: opened
// after a story's closing step, it records the win and leads back to the menu level.
class Credits : public MenuScreen, public BackKeyScreen {
 public:
  static constexpr char kName[] = "rm_credits";

  using MenuScreen::MenuScreen;

  void Init() override;
  void PreOpen() override;
  void Open() override;
  void PreClose() override;
  void Close() override;

  // Whether there was a win to record.
  bool SaveGameWinState();
  // Leaves at once, and only once in a visit.
  void Exit();
  void AndroidBack() override { Exit(); }

 private:
  void CopyFirstScreenStyle(const std::string& column);
  void Screen();
  float ReadingTime(int screen) const;
  void HoverQuit(bool over);
  void QuitClk();
  bool IsStoryClosed() const;
  void HideScreens();

  int screen_current_ = 0;
  int screen_max_ = 0;
  std::string current_room_;  // Where the player came from; "" in the menu level.
  bool may_leave_ = false;
};

}  // namespace sb
