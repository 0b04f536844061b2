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
// While the shop or the options are open they rest higher, in the margin above the window's frame, clear of
// the shop's tabs and close button and of the options' corners.
inline constexpr float kBarRaisedY = -344;
inline constexpr float kBarHiddenY = -434;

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
  // Where the energy and coin bars rest now.
  float BarRestY() const;
  // A bar that is showing slides to where it now rests.
  void RestBar(const std::string& bar) const;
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
