/*
 * Animates a zone as it grows out of its starting point and shrinks back into it, with the frame
 * and the black in step. Show darkens the room at once but leaves the growth to the hold, which
 * runs Grow when the pictures are ready. Hide may come at any moment, so it drops a growth still
 * held and starts from the scale, position and alpha that the zone has now. Both report their end
 * through the callback, on which the zone stack relies.
 */
#include "game/places/subroom_transitions.h"

#include <utility>

#include "game/core/step_names.h"
#include "game/hubs.h"
#include "game/interface/part_names.h"
#include "game/places/unseen_alpha.h"
#include "game/toolkit/scene_helpers.h"

namespace sb {
namespace {

constexpr float kOverlayDepth = 10;

}  // namespace

void SubroomTransitions::Show(const OpenedZone& zone, bool alone, Callback on_end) {
  if (alone) scene[BLACK].Animate(Prop::kAlpha, Tween(0, BLACK_ALP, SHOW_TIME, Ease::kLinear));
  scene.Preload(zone.name);  // As the hold does, before it looks.
  if (!scene.ArePicturesReady(zone.name)) {
    // A point where it will grow from, meanwhile, as a zone closed before it grew shrinks at once.
    scene[zone.name].SetPos(zone.pos_beg + kZoneRestPoint).SetScale(Vec2{0, 0}).SetAlpha(kUnseenAlpha);
  }
  // The zone is copied into the callback, which may run after the caller's entry is gone.
  hold.Then(zone.name, [this, zone, alone, on_end = std::move(on_end)] { Grow(zone, alone, on_end); });
}

void SubroomTransitions::Grow(const OpenedZone& zone, bool alone, Callback on_end) const {
  // The overlay hangs on the frame's look rather than on the zone, and is taken off again when the
  // shrink ends.
  if (const Obj overlay = scene[OverlayOf(zone.name)]; overlay.Exists())
    overlay.SetZ(kOverlayDepth).AttachTo(kZoneFrameLook);
  ld.SoundSfx("reserved/aud_open_zz");

  // Opaque after 0.25 of the 0.5 seconds, then held at 1 to the end. The last key keeps this track
  // as long as the other two, so the callback it carries comes when the growth is complete.
  const Keys alpha = {{0, Ease::kLinear, 0}, {SHOW_TIME / 2, Ease::kOut, 1}, {SHOW_TIME, Ease::kLinear, 1}};
  const Keys position = Tween(zone.pos_beg + kZoneRestPoint, zone.pos_end, SHOW_TIME, Ease::kOut);
  const Keys scale = Tween(Vec2{0, 0}, Vec2{1, 1}, SHOW_TIME, Ease::kOut);
  scene[zone.name]
      .Animate(kPos, position)
      .Animate(kScale, scale)
      .Animate(Prop::kAlpha, alpha, std::move(on_end));
  if (alone) interface.ShowFrameSubroom(alpha, position, scale);
}

void SubroomTransitions::Hide(const OpenedZone& zone, bool alone, Callback on_end) {
  hold.Drop(zone.name);
  const Obj object = scene[zone.name];
  // A zone caught at scale 0.4 shrinks in 0.2 seconds, and one still waiting at scale zero takes
  // no time.
  const float time = HIDE_TIME * object.Scale().x;  // Less for a zone that was still growing.
  ld.SoundSfx("reserved/aud_close_zz");

  // The zone keeps its present alpha for the first half and fades only in the second.
  const Keys alpha = {
      {0, Ease::kLinear, object.Alpha()}, {time / 2, Ease::kLinear, object.Alpha()}, {time, Ease::kOut, 0}};
  const Keys position = Tween(object.Pos(), zone.pos_beg + kZoneRestPoint, time, Ease::kOut);
  const Keys scale = Tween(object.Scale(), Vec2{0, 0}, time, Ease::kOut);
  const Callback finish = [overlay = scene[OverlayOf(zone.name)], on_end = std::move(on_end)] {
    if (overlay.Exists()) overlay.Detach();
    Invoke(on_end);
  };
  if (object.Exists()) {
    object.Animate(kPos, position).Animate(kScale, scale).Animate(Prop::kAlpha, alpha, finish);
  } else {
    // With no object there is no animation to carry the callback, yet it must run, or the zone
    // would count as shrinking for good and block every later Close.
    scene.Defer(finish);
  }
  if (alone) {
    scene[BLACK].Animate(Prop::kAlpha, Tween(BLACK_ALP, 0, time, Ease::kLinear));
    interface.HideFrameSubroom(alpha, position, scale);
  }

  LeavePuzzle(zone.name);
  interface.BBTHideLipSink(zone.name);
}

// An unfinished puzzle inside the zone ends mini-game mode. A whole mini-game room under the zone goes on.
void SubroomTransitions::LeavePuzzle(const std::string& zone) const {
  const bool in_play = !cmn.current_mg.empty();
  // With no game in play, the zone's own object name is tried instead.
  const std::string name = in_play ? cmn.current_mg : GetObjectName(zone);
  const HintEntry* row = common_impl.FindHint(WinStepOf(name));
  if (in_play && row && row->zz.starts_with("mg_")) return;
  if (cmn.IsEventUnderWay(WinStepOf(name))) cmn.MiniGameHide(name);
}

}  // namespace sb
