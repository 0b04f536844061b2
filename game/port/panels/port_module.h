#pragma once

#include <string>

#include "engine/animation/keys.h"
#include "game/core/module.h"
#include "game/port/port_common.h"

namespace sb {

inline constexpr char kPortRoot[] = "port_common";
inline constexpr char kPortDialogRoot[] = "port_dialog";
inline constexpr float kPortAnimTime = 0.3f;  // Of every slide and fade of the port layer.
// Where the energy and coin bars rest, from the field's centre, and where they wait above the screen. They
// rest below the strip where remarks are read, so that a long remark is never hidden under them.
inline constexpr float kBarShownY = -280;
inline constexpr float kBarHiddenY = -434;
// While the shop, the options or another window is open they clear it. Where no remark is read, in the menu,
// they rest higher, in the margin above the window's frame, clear of the shop's tabs and close button, of the
// options' corners and of the foot of the tall reader of the terms.
inline constexpr float kBarRaisedY = -344;
// In a chapter the remarks' strip and the window's top leave no room for them between, so they rest in the
// margin below the window's frame, clear of the remark over the window and of the window's tabs and buttons.
// Down there they come up from below the screen's lower edge, and go back past it, as far as they slide at
// the top.
inline constexpr float kBarBelowWindowY = 340;
inline constexpr float kBarBelowWindowHiddenY = 430;

// A slide of the port layer, eased at its end.
inline Keys PortSlide(float from, float to) {
  return {{0, Ease::kLinear, from}, {kPortAnimTime, Ease::kInOut, to}};
}
// A fade of the port layer, in place.
inline Keys PortFade(float from, float to) { return Tween(from, to, kPortAnimTime, Ease::kOut); }

// One screen of the port layer. The phone brings it up with the others at a level start, then shows and
// hides it on request; no other code opens it.
class PortModule : public Module {
 public:
  // Every level on the phone shows its screens, each laid out in its own scene.
  static constexpr bool kHasScene = true;
  using Module::Module;

  virtual void Init() = 0;
  virtual void Show(const std::string& argument) = 0;
  virtual void Hide() = 0;
  // What the phone tells every screen; each takes what concerns it.
  virtual void OnEnergyChanged() {}
  virtual void OnCoinsChanged() {}
  virtual void OnShopChanged() {}
  virtual void OnPurchase(const std::string& /*name*/, bool /*succeeded*/) {}
  // A window under the bars opened or closed, so that they rest elsewhere.
  virtual void OnBarRestChanged() {}

 protected:
  // Hangs `object` under the port layer's root at `depth`; writes `missing_line` when there is no root.
  void HangUnderPortRoot(const std::string& object, float depth, const std::string& missing_line) const;
  // Keeps `wrapper` in proportion on this screen, and stretches `backdrop` (when given) over all of it.
  void FitToScreen(const std::string& wrapper, const std::string& backdrop = "") const;
  // Where the energy and coin bars rest now, and where they slide in from and out to.
  float BarRestY() const;
  float BarHiddenY() const;
  // Where a bar now at `y` leaves to: past the edge of the screen that it is nearer.
  static float HiddenYFrom(float y) { return IsBelowWindow(y) ? kBarBelowWindowHiddenY : kBarHiddenY; }
  static bool IsBelowWindow(float y) { return y > 0; }
  // Whether the bars clear a window now, and whether they do so from below it.
  bool AreBarsClearingWindow() const { return port_common.AreBarsClearingWindow(); }
  bool AreBarsBelowWindow() const;
  // A bar that is showing slides to where it now rests; between the top of the screen and the margin below
  // a window a slide would sweep across the window, so there it shows up at its new place (answering true).
  bool RestBar(const std::string& bar) const;
  // A bar that has just come in: a window that opened or closed on its way moved its rest, which it takes
  // up now.
  void OnBarArrived(const std::string& bar);
  // A bar's press: the shop on `page`, reported as opened from the lobby.
  void OpenShopOn(ShopPage page) const;
  // On phones only: the shop was opened from `source_type` and `source_name`.
  void ReportShopOpened(const std::string& source_type, const std::string& source_name) const;
  // "main_screen" in the main menu, "menu" anywhere else.
  std::string LobbyName() const;
};

}  // namespace sb
