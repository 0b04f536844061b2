#pragma once

#include <functional>
#include <string>

#include "game/context.h"
#include "game/interface/map/map_locations.h"

namespace sb {

// How the map answers the pointer. Locations and side buttons light up on the press and act on the
// release, so that a mouse and a finger behave alike; at most one of them is lit at a time.
class MapControls : public Service {
 public:
  static constexpr float BTN_SHOWED_POS = -83;
  static constexpr float BTN_HIDDEN_POS = -239;
  // Out, the legend's card ends a little short of the screen's right edge, its frame whole.
  static constexpr float LEGEND_SHOWED_POS = 1011;
  static constexpr float LEGEND_HIDDEN_POS = 1279;

  explicit MapControls(const Context& context) : Service(context) {}

  // Binds everything but the locations. `open_extra` takes "puzzle", "morphing" or "achievement".
  void Init(const Callback& close, const std::function<void(const std::string&)>& open_extra);
  void BindLocation(const MapRoom& location, const Callback& travel);
  // Puts away whatever the last press lit.
  void EndPress();
  // A button that is a light named "spr_<name>_light" with a caption "txt_<name>".
  void HoverGate(const std::string& light, bool over);

 private:
  void BeginPress(Callback on_end);
  void MapButtonEnter(const MapRoom& location);
  void MapButtonLeave(const MapRoom& location);
  void LightCloseButton(bool on);
  void LightExit(bool on);
  void SlideSideButton(const std::string& extra, bool out);
  void LightAltButton(const std::string& extra, bool on);
  void SlideLegend(bool in);
  void SetHand(bool hand);

  Callback press_end_;
};

}  // namespace sb
