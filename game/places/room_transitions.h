#pragma once

#include <string>

#include "engine/base/callback.h"
#include "game/context.h"
#include "game/places/picture_hold.h"

namespace sb {

// `room_impl`: the look of a room change. Each fade holds the room lock, and releases it before it calls
// back. The room being entered fades in once its pictures are ready; a fade that begins meanwhile drops the
// one held.
class RoomTransitions : public Service {
 public:
  static constexpr bool VIA_BLACK_SCREEN = true;
  static constexpr bool DO_ZOOM_SCREEN = true;
  static constexpr char BLACK_NAME[] = "spr_room_black_screen";
  static constexpr float FADE_TIME = 1;
  static constexpr float kZoomScale = 1.1f;

  explicit RoomTransitions(const Context& context) : Service(context), hold(context) {}

  void ShowBlack(Callback on_end);
  void HideBlack(Callback on_end);
  // Puts the black over the level, at this alpha.
  void PlaceBlack(float alpha) const;

  // The coming cross-fade goes into or out of a zoomable room, through the gate in its parent.
  void SetZoomSwitch(const std::string& zoomable, const std::string& parent);
  void Hide(const std::string& room_name, Callback on_end);
  void Show(const std::string& room_name, Callback on_end);

  // Moves the camera in towards `target`, or back out from it, in half a second.
  void Zoom(const std::string& room_object, const std::string& target, bool zoom_in, Callback on_end = {},
            float scale = kZoomScale) const;

  PictureHold hold;

 private:
  Callback LockUntil(Callback on_end) const;
  void HideInventoryForMiniGame(const std::string& room_name, bool fade) const;
  void FadeInAsOnePicture(const std::string& room_name, Callback on_end) const;
  void FadeIn(const std::string& room_name, const std::string& zoom_gate, bool into_zoomable,
              Callback finish);
  std::string ZoomGate() const;

  std::string room_zoom_;
  std::string room_parent_;
  std::string show_black_mg_;  // The mini-game for which the last fade to black hid the inventory.
};

}  // namespace sb
