/*
 * Starts animations and timers and returns at once; whatever must wait for the end sits in a
 * timer's callback. `NoteScale` works as a pair of calls: opening stores where the small picture
 * lies, and closing flies the big one back to that point. A close therefore relies on the open
 * before it.
 */
#include "game/services/stagecraft.h"

#include "game/core/names.h"
#include "game/hubs.h"

namespace sb {
namespace {

constexpr float kFadeTime = 0.3f;
constexpr int kDelayedCallNumbers = 10000;
constexpr Rect kWholeScreen{-1000, -1000, 2000, 2000};

constexpr const char* kConversationHiddenWidgets[] = {
    "int_inventory",    "int_button_hint",  "int_button_map", "int_button_menu",
    "int_button_guide", "int_button_diary", "int_helper",
};

}  // namespace

void Stagecraft::InterfaceSetVisible(bool visible) {
  for (const char* name : kConversationHiddenWidgets) {
    const Obj widget = scene[name];
    if (!widget.Exists()) continue;
    // A widget is made visible before it fades in. After fading out it stays visible at alpha 0,
    // with its input off.
    if (visible) widget.SetVisible(true);
    widget.SetInput(visible).AnimateTo(Prop::kAlpha, visible ? 1 : 0, kFadeTime);
  }
}

std::string Stagecraft::DelayedCall(float seconds, Callback callback) {
  // Walking on from a random number ends even when every one of them has been used.
  int number = engine.random.Int(1, kDelayedCallNumbers);
  while (!delayed_call_numbers_.insert(number).second) ++number;
  // Numbers are never taken out of the set, so no two calls on this service get the same timer
  // name.
  const std::string name = "tmr_delayedcall_timer_" + std::to_string(number);
  ld.StartTimer(name, seconds, std::move(callback));
  return name;
}

void Stagecraft::NoteScale(NoteScaleEvent event, const std::string& small_picture) {
  // A room that takes input has no zone over it. The call is dropped before the lock is taken, so
  // nothing has to be released.
  if (scene[room.GetCurrent()].Input()) return;
  const bool open = event == NoteScaleEvent::kOpen;
  common_impl.Lock(true);

  for (const Obj& part : {scene[small_picture], scene[small_picture + "_shadow"]}) {
    if (part.Exists()) part.SetAlpha(open ? 1 : 0).AnimateTo(Prop::kAlpha, open ? 0 : 1, kFadeTime);
  }
  const Obj big = scene["spr_" + GetObjectName(small_picture) + "_big"];
  if (open) {
    note_scale_start_ = scene[small_picture].Pos();
    // The big picture starts as a point on the small one and grows towards the origin. Its input
    // area spans the whole screen, so a press beside the picture reaches it too.
    big.SetAlpha(1).SetInput(true).SetInputRect(kWholeScreen).SetPos(note_scale_start_).SetScale(0);
  }
  big.Animate(kPos, {{kFadeTime, Ease::kInOut, open ? Vec2{} : note_scale_start_}})
      .Animate(kScale, {{kFadeTime, Ease::kInOut, open ? Vec2{1, 1} : Vec2{}}});
  // The timer lasts as long as the flight, so the lock comes off when the picture arrives. Only
  // then is a closed picture hidden and its input switched off.
  ld.StartTimer(kFadeTime, [this, big, open] {
    common_impl.Lock(false);
    if (!open) big.SetAlpha(0).SetInput(false);
  });
}

}  // namespace sb
