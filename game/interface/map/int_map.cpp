/*
 * Opens and closes the map and travels from it, in two layers. The outer widget attaches the look,
 * blocks presses and remembers whether the map is open; the inner one locks the game, updates the
 * chart and runs the fades. Show leads to ShowAnim, whose fade waits on the picture hold and ends
 * by releasing the lock. Close leads to HideAnim, and the end of that fade detaches the look.
 * Travel and the extras both close the map by a timer, after the room change or the extras screen
 * has been started.
 */
#include "game/interface/map/int_map.h"

#include "game/hubs.h"
#include "game/interface/framework/fades.h"
#include "game/interface/hud/hud_layout.h"
#include "game/places/unseen_alpha.h"

namespace sb {
namespace {

constexpr char kUnbakeTimer[] = "tmr_tmp_map_impl_unbake";
constexpr float kUnbakeDelay = 0.8f;
constexpr float kCloseDelay = 0.5f;  // The room changes behind the map meanwhile.
constexpr float kTravelLockTime = 1;

}  // namespace

IntMapImpl::IntMapImpl(const Context& context)
    : WidgetImpl(context),
      chart(context),
      paging(context, chart),
      lettering(context),
      controls_(context),
      hold_(context) {}

void IntMapImpl::Init() {
  // So that what lies under the map is what it shows, and what it waits for on opening.
  scene[kMapOffstage].Detach();
  lettering.Init();
  controls_.Init([this] { MapButtonClose(); },
                 [this](const std::string& button) { MapButtonDownCES(button); });
  for (const MapRoom& location : chart.DrawnRooms()) {
    // The key is captured by value, because the list of rooms is gone after this loop while the
    // handler lives on.
    controls_.BindLocation(location, [this, key = location.key] { MapButtonJump(key); });
  }
  // For scene data; the argument is the light, and without one only the cursor changes.
  AddAction("map_gate_event_menter",
            [this](const ActionCall& call) { controls_.HoverGate(call.argument, true); });
  AddAction("map_gate_event_mleave",
            [this](const ActionCall& call) { controls_.HoverGate(call.argument, false); });
}

void IntMapImpl::WideScreenUpdate() {
  // When WideMargin() equals kWidestMargin both parts sit at 0; a margin 30 smaller puts the gates
  // at 30 and the legend at -30.
  const float inset = kWidestMargin - WideMargin();
  scene["obj_map_gates"].SetX(inset);
  scene["obj_map_legend"].SetX(-inset);
}

void IntMapImpl::ShowAnim(const std::string& event_id) {
  MapLockAll(true);
  if (common.IsInSubRoom()) {
    ld.CloseSubRoom();
  } else if (!interface.GetCurrentComplexInv().empty()) {
    common_impl.HideComplexItem();
  }
  // The page is chosen and drawn before the fade, so the arrows and the pictures asked for below
  // belong to the page that will show.
  chart.UpdateMap(chart.ChoosePage());
  paging.UpdateArrows();
  ld.SoundSfx("reserved/aud_open_map");
  // The sound and the lock answer the press at once; the map fades in once the display has its pictures, as a
  // place being entered does, so that no frame of the fade waits for a decoder.
  scene.Preload(kMapRoot);
  BaseRoot().SetAlpha(scene.ArePicturesReady(kMapRoot) ? 0 : kUnseenAlpha);
  hold_.Then(kMapRoot, [this, event_id] {
    Fade(true, SHOW_ANIM_TIME, [this, event_id] {
      MapLockAll(false);
      End(event_id)();
      // New locations fade in after the map's own fade, during which the content is inactive.
      chart.ShowNewLocations();
      if (cmn.ActiveProgressType() == ProgressType::kStd) cmn.CallEventHandler("show_map_tutorial");
    });
  });
}

void IntMapImpl::HideAnim(const std::string& event_id) {
  // An opening may still be waiting for its pictures; it is dropped first, or its fade-in could
  // begin on a map that is closing.
  hold_.Drop();
  controls_.EndPress();
  ld.SoundSfx("reserved/aud_close_map");
  Fade(false, HIDE_ANIM_TIME, End(event_id));
}

void IntMapImpl::Bake(bool on) {
  const auto apply = [this, on] {
    scene["obj_map_general_pfx"].SetActive(!on);
    scene[kMapContent].Set(Prop::kBake, on);
  };
  // A pending unbake is cancelled in both directions: left running, it would undo a bake asked for
  // within its 0.8 seconds.
  ld.CancelTimer(kUnbakeTimer);
  if (on) {
    apply();
  } else {
    ld.StartTimer(kUnbakeTimer, kUnbakeDelay, apply);
  }
}

void IntMapImpl::MapButtonJump(const std::string& key) {
  // The press ends before the lock is tested, so a tap on a locked location also loses its
  // highlight.
  controls_.EndPress();
  const MapRoom* destination = chart.FindRoom(key);
  if (!destination || destination->locked) return;

  MapLockAll(true);
  scene[kMapContent].SetInput(false);
  cmn.GotoRoom("rm_" + key);
  // The lock outlasts the closing: the map starts to close at 0.5 seconds, its fade takes 0.3, and
  // the lock goes at 1.
  ld.StartTimer("tmr_tmp_map_impl_jump_lock_relase", kTravelLockTime, [this] { MapLockAll(false); });
  ld.StartTimer("tmr_tmp_map_impl_jump", kCloseDelay, [this] {
    Base<IntMap>().Close();
    // Input is given back here for the next opening, since nothing else in this class restores it
    // on the content.
    scene[kMapContent].SetInput(true);
  });
}

void IntMapImpl::MapButtonDownCES(const std::string& button) {
  controls_.EndPress();
  common.button_click_sound();
  common_impl.PanelNotification_Click(button);
  ld.StartTimer(kCloseDelay, [this] { MapButtonClose(); });
}

void IntMapImpl::AnimReverse(const std::string& object, const std::string& clip, float last_frame) {
  const Obj animation = scene[object];
  const bool interrupts = animation.Playing() && animation.Get(Prop::kAnimFunc).value_or("").Text() != clip;
  // The frame must be read before PlayClip starts the other clip. With a last frame of 20, an
  // interruption at frame 5 enters the new clip at 15.
  const float frame = animation.Number(Prop::kFrame);
  animation.PlayClip(clip);
  if (interrupts) animation.Set(Prop::kFrame, last_frame - frame);
}

void IntMapImpl::AskForPictures() const {
  scene.Preload(kMapRoot);
  for (const std::string& part : chart.PageParts(chart.ChoosePage())) scene.Preload(part);
}

void IntMapImpl::MapLockAll(bool lock) {
  Root().SetInput(!lock);
  scene["obj_map_impl_button"].SetInput(!lock);
  common_impl.Lock(lock);
}

void IntMapImpl::Fade(bool in, float seconds, Callback on_end) {
  const Obj content = scene[kMapContent].SetActive(false).Set(Prop::kBake, true);
  const auto fade = in ? FadeIn : FadeOut;
  fade(BaseRoot(), seconds, Ease::kInOut, [content, on_end = std::move(on_end)] {
    // The content is live again before the callback runs, so what the callback starts inside the
    // map can play.
    content.Set(Prop::kBake, false).SetActive(true);
    on_end();
  });
}

void IntMapImpl::MapButtonClose() {
  // The light is put out here because the pointer may still rest on the button when the map goes.
  ld.Anim.Light(kMapCloseLight, false);
  Base<IntMap>().Close();
}

void IntMap::Init(float layer) {
  Mount(layer, {});
  GetLook().Root().Detach();
}

void IntMap::Show() {
  common_impl.is_in_map = true;
  GetLook().Root().AttachTo(kName);
  Root().SetInput(true);
  SetBlocked(true);
  // The end handler is registered before ShowAnim starts, as the animation reports back through
  // the event id.
  BeginShow([this] { SetBlocked(false); });
  GetLook().ShowAnim(kShowEvent);
}

void IntMap::Close() {
  // A second call does nothing, so the travel timer and another way of closing may both arrive.
  if (!common_impl.is_in_map) return;
  common_impl.is_in_map = false;
  // The back key can close the map while it fades in, and it is that fade's end that releases the lock.
  if (IsEndPending(kShowEvent)) common_impl.Lock(false);
  BeginHide([this] { GetLook().Root().Detach(); });
  Root().SetInput(true);
  SetBlocked(true);
  GetLook().HideAnim(kHideEvent);
}

void IntMap::SetBlocked(bool blocked) {
  GetLook().Root().SetInput(!blocked);
  scene["int_map_input"].SetInput(blocked);
}

}  // namespace sb
