#pragma once

#include <optional>
#include <string>

#include "engine/input/pointer_event.h"
#include "game/port/panels/port_module.h"

namespace sb {

// `port_tutorial`: four prompts that teach the phone's economy. 1 shows the free energy in the open shop,
// 2 meets the first lack of energy and leads into the shop, 4 gives an energy gift there, and 3 is the
// reminder at every later lack of energy or coins. While one runs it takes over the shop's free offer or
// the presses of the two panels, and gives them back only when the player does what it asks, however the
// note itself is put away: the panels lead to the shop until one of them is pressed, and the shop stays
// held, its other offers locked, until the one offer the note shows is pressed. Once offered, the gift is
// the player's: one left untaken holds the shop again after a relaunch, without its note, until it is taken.
class PortTutorial : public PortModule {
 public:
  static constexpr char kName[] = "port_tutorial";
  static constexpr char kPath[] = "assets/levels/common/port/tutorial/mod_port_tutorial";
  static constexpr char kButton[] = "but_port_tutorial_button";
  static constexpr char kClose[] = "spr_tutorial_close";
  static constexpr int kDefaultGift = 300;

  using PortModule::PortModule;

  void Init() override;
  void Show(const std::string& argument) override;
  void Hide() override;
  // The press on its close picture puts the note away and nothing more: what it took over stays so.
  void MouseDown() { Hide(); }

  int Current() const { return current_; }
  bool IsShown() const { return show_; }
  // Whether the prompt on screen lies over the whole game, as the notes of a lack of energy do.
  bool VeilsTheGame() const;
  // The window's size for the text on screen: at least the row's, and round the text and its button.
  Vec2 SetTutorialWindow();

 private:
  void StageOverShop();
  // Locks the shop but for its free offer, which stays what `tutorial` (1 or 4) makes of it.
  void HoldShop(int tutorial);
  void StageOverPanels();
  void OpenShopFromTutorial();
  // Gives the two panels back their own presses.
  void GivePanelsBack();
  // Unlocks the shop and gives its free offer back its own press and look.
  void ReleaseShop();
  void LockShop(bool locked) const;
  void PaintGift() const;

  int current_ = 0;
  bool show_ = false;
  // What the tutorial took over, kept once, from before the first takeover.
  std::optional<Handler> free_offer_press_;
  std::optional<Handler> energy_panel_press_;
  std::optional<Handler> coins_panel_press_;
};

}  // namespace sb
