#include "game/places/room_transitions.h"

#include <utility>

#include "game/core/step_names.h"
#include "game/hubs.h"
#include "game/places/place_module.h"
#include "game/places/unseen_alpha.h"

namespace sb {
namespace {

constexpr float kHalfFade = RoomTransitions::FADE_TIME / 2;
constexpr Vec2 kBlackScale{21.3438f, 12};  // Stretches the 64 by 64 square over the widest field.
constexpr char kZoomNode[] = "obj_room_impl_scale";
constexpr char kBakeNode[] = "obj_room_impl_bake";

}  // namespace

Callback RoomTransitions::LockUntil(Callback on_end) const {
  common_impl.LockRm(true);
  return [this, on_end = std::move(on_end)] {
    common_impl.LockRm(false);
    Invoke(on_end);
  };
}

void RoomTransitions::HideInventoryForMiniGame(const std::string& room_name, bool fade) const {
  if (!room_name.starts_with("mg_")) return;
  // The game knows: its first entry has not begun it yet, but its rules panel comes up all the same; and one
  // begun earlier that wins on entry puts up no panel.
  const auto* game = modules.Find<PlaceModule>(room_name);
  if (game ? !game->TakesInventoryPlace() : !cmn.IsEventUnderWay(WinStepOf(NamePart(room_name, 2)))) return;
  interface.WidgetSetInput(InterfaceWidget_Inventory, false);
  interface.WidgetSetVisible(InterfaceWidget_Inventory, false, fade);
}

void RoomTransitions::PlaceBlack(float alpha) const {
  scene[BLACK_NAME]
      .AttachTo(kLevelRoot)
      .SetPos(kFieldCentre)
      .SetScale(kBlackScale)
      .SetActive(true)
      .SetVisible(true)
      .SetAlpha(alpha);
}

void RoomTransitions::ShowBlack(Callback on_end) {
  hold.Drop();
  if (const std::string next = common.GetCurrentRoom(); next.starts_with("mg_")) {
    show_black_mg_ = next;
    HideInventoryForMiniGame(next, /*fade=*/true);
  }
  // It is clear unless this switch interrupts another, which must not flash.
  const float alpha = scene[BLACK_NAME].Alpha();
  PlaceBlack(alpha);
  scene[BLACK_NAME].Animate(Prop::kAlpha, Tween(alpha, 1, kHalfFade, Ease::kLinear),
                            LockUntil(std::move(on_end)));
}

void RoomTransitions::HideBlack(Callback on_end) {
  const std::string shown = common.GetCurrentRoom();
  if (shown != show_black_mg_) HideInventoryForMiniGame(shown, /*fade=*/false);
  PlaceBlack(1);
  // A frame would wait for the pictures even under the black. Asked for first, as the hold does.
  const float alpha = scene[shown].Alpha();
  scene.Preload(shown);
  if (!scene.ArePicturesReady(shown)) scene[shown].SetAlpha(kUnseenAlpha);
  hold.Then(shown, [this, shown, alpha, finish = LockUntil(std::move(on_end))] {
    scene[shown].SetAlpha(alpha);
    scene[BLACK_NAME].Animate(Prop::kAlpha, Tween(1, 0, kHalfFade, Ease::kLinear), [this, shown, finish] {
      if (!shown.empty() && !shown.starts_with("ho_") && !ld.isFlashBackRuning) ld.SoundBackTheme(true);
      finish();
    });
  });
}

void RoomTransitions::SetZoomSwitch(const std::string& zoomable, const std::string& parent) {
  room_zoom_ = zoomable;
  room_parent_ = parent;
}

std::string RoomTransitions::ZoomGate() const {
  return "g" + NamePart(room_zoom_, 1) + "_" + NamePart(room_parent_, 2) + "_" + NamePart(room_zoom_, 2);
}

void RoomTransitions::Hide(const std::string& room_name, Callback on_end) {
  hold.Drop();
  const Obj old_room = scene[room_name];
  Callback finish = LockUntil(std::move(on_end));
  if (room_name == room_parent_) {
    Zoom(room_name, ZoomGate(), /*zoom_in=*/true, [old_room, finish] {
      old_room.SetScale(1).SetPos({0, 0});
      finish();
    });
  } else if (room_name == room_zoom_) {
    old_room.Animate(Prop::kAlpha, Tween(1, 0, kHalfFade, Ease::kIn), std::move(finish));
  } else {
    old_room.Animate(Prop::kAlpha, Tween(1, 0, FADE_TIME, Ease::kLinear), std::move(finish));
  }
}

void RoomTransitions::Show(const std::string& room_name, Callback on_end) {
  HideInventoryForMiniGame(room_name, /*fade=*/true);
  Callback finish = [this, room_name, unlock = LockUntil(std::move(on_end))] {
    if (!room_name.starts_with("ho_") && room_name != "rm_credits") ld.SoundBackTheme(true);
    unlock();
  };
  // The zoom is this change's own, whenever the fade begins.
  std::string zoom_gate;
  if (room_name == room_parent_) {
    zoom_gate = ZoomGate();
    SetZoomSwitch("", "");
  }
  scene.Preload(room_name);
  if (!scene.ArePicturesReady(room_name)) scene[room_name].SetAlpha(kUnseenAlpha);
  hold.Then(room_name, [this, room_name, zoom_gate, into_zoomable = room_name == room_zoom_, finish] {
    FadeIn(room_name, zoom_gate, into_zoomable, finish);
  });
}

void RoomTransitions::FadeIn(const std::string& room_name, const std::string& zoom_gate, bool into_zoomable,
                             Callback finish) {
  if (!zoom_gate.empty()) {
    FadeInAsOnePicture(room_name, std::move(finish));
    Zoom(kZoomNode, zoom_gate, /*zoom_in=*/false);
  } else if (into_zoomable) {
    FadeInAsOnePicture(room_name, [this, finish = std::move(finish)] {
      ld.UseItemLock = false;
      finish();
    });
    ld.UseItemLock = true;
  } else {
    scene[room_name].Animate(Prop::kAlpha, Tween(0, 1, FADE_TIME, Ease::kLinear), std::move(finish));
  }
}

// The room lies under the two zoom nodes meanwhile, whose origin is the centre of the field.
void RoomTransitions::FadeInAsOnePicture(const std::string& room_name, Callback on_end) const {
  const Obj zoom = scene[kZoomNode];
  const Obj bake = scene[kBakeNode];
  const Obj new_room = scene[room_name];
  // This fade replaces any that it interrupts, whose end would have let its room and the items go.
  for (const std::string& earlier : bake.Children()) scene[earlier].AttachTo(kLevelRoot).SetPos({0, 0});
  if (bake.IsAnimating(Prop::kAlpha)) ld.UseItemLock = false;
  zoom.StopAnimations().AttachTo(kLevelRoot).SetPos(kFieldCentre).SetScale(1);
  new_room.AttachTo(kBakeNode).SetPos(Vec2{} - kFieldCentre).SetAlpha(1).SetActive(false);
  bake.Set(Prop::kBake, true).SetScale(1);
  bake.Animate(Prop::kAlpha, Tween(0, 1, kHalfFade, Ease::kInOut),
               [zoom, bake, new_room, on_end = std::move(on_end)] {
                 bake.Set(Prop::kBake, false);
                 new_room.AttachTo(kLevelRoot).SetPos({0, 0}).SetActive(true);
                 zoom.Detach();
                 Invoke(on_end);
               });
}

void RoomTransitions::Zoom(const std::string& room_object, const std::string& target, bool zoom_in,
                           Callback on_end, float scale) const {
  const Obj camera = scene[room_object];
  if (!zoom_in && room_object.starts_with("rm_")) camera.SetPos({0, 0});
  const Vec2 far = camera.Pos();
  const Vec2 near = far - scene[target].PosIn(room_object) * (1 - 1 / scale);
  const auto move = [zoom_in](Vec2 when_far, Vec2 when_near) {
    return zoom_in ? Tween(when_far, when_near, kHalfFade, Ease::kOut)
                   : Tween(when_near, when_far, kHalfFade, Ease::kOut);
  };
  camera.Animate(kPos, move(far, near)).Animate(kScale, move({1, 1}, {scale, scale}), std::move(on_end));
}

}  // namespace sb
