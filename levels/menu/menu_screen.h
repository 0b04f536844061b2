#pragma once

#include <string>

#include "game/places/place_module.h"

namespace sb {

// What the screens of the menu level share.
class MenuScreen : public PlaceModule {
 public:
  using PlaceModule::PlaceModule;

 protected:
  static constexpr char kMainMenu[] = "rm_menu";
  static constexpr char kMainTheme[] = "reserved/aud_maintheme_mus";
  static constexpr float kCaptionSize = 25;

  // The hand, the hover sound, the highlight "spr_<button>_focus" and the colour of "txt_<button>".
  void Glow(const std::string& button, bool over, const std::string& color_set = "");
  // Makes `object` glow under the pointer.
  void BindGlow(const std::string& object, const std::string& button);

  // The web address in a configuration value; "" when there is none.
  std::string Link(const std::string& key) const;
  void OpenLink(const std::string& key) const;

  void SwitchPerformanceModeOn() const;
};

}  // namespace sb
