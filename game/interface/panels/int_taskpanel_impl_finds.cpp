// How a found object leaves a word-list scene.

#include "game/hubs.h"
#include "game/interface/panels/int_taskpanel_impl.h"
#include "game/toolkit/scene_helpers.h"

namespace sb {
namespace {

constexpr char kSoundGuard[] = "tmr_int_taskpabel_impl_complete_task_anim";
// In seconds, so finds that follow one another within a twentieth of a second do not pile up their
// sounds.
constexpr float kSoundInterval = 0.05;
constexpr float kOffScreenX = -6666;

// The object stays opaque for the first 0.3 s and fades over the next 0.3 s. The end of the fade
// is also the moment the find counts as ended.
constexpr float kDissolveHold = 0.3;
constexpr float kDissolveEnd = 0.6;
constexpr float kGlitterDepth = 39;
constexpr float kGlitterLife = 5;

constexpr char kStarLock[] = "TaskAnimFlyStar";
constexpr char kObjectLock[] = "TaskAnimFlyObj";
constexpr float kSwellScale = 1.4;
constexpr float kSwellTime = 0.65;
constexpr float kFlyTime = 0.7;

constexpr float kRisingDepth = 999;
constexpr float kRisingTime = 1.5;
// Both are shares of the whole rise: the word reaches full size at 0.525 s and starts to fade at
// 1.275 s.
constexpr float kRisingGrown = 0.35 * kRisingTime;
constexpr float kRisingFades = 0.85 * kRisingTime;
constexpr float kRisingEndScale = 1.8;
constexpr float kRisingFontSize = 20;
constexpr float kRisingOutline = 2;
constexpr Vec2 kRise{0, -80};

// The object stays in the scene, but can no longer be seen or pressed. One that is already gone is
// passed over.
void PutOutOfPlay(const Obj& object) {
  if (object.Exists()) SetEnabled(object, false).SetAlpha(0).SetInputRect({});
}

}  // namespace

// Takes one find to its end, at once or after an animation. Both ways run through `finish`, so the
// end event is raised and the completion lock is looked at in either case. With `no_anim` the
// object itself is left as it is.
void IntTaskpanelImpl::CompleteTaskAnim(const TaskFind& find, const std::string& event_id) {
  const Obj object = scene[find.object];
  // Decided once and captured by `finish`, because the animation changes the very alpha that is
  // tested here. An object that is already invisible has nothing to animate.
  const bool animates = !find.no_anim && object.Active() && object.Visible() && object.Alpha() > 0;
  const auto finish = [this, object, find, event_id, animates] {
    if (!find.no_anim) {
      PutOutOfPlay(object);
      if (!object.Res().empty()) object.SetRes("");
    }
    // The end event comes before the count goes down, so during its handler this find still counts
    // as animating.
    Invoke(End(event_id));
    if (animates) --task_anim_count_;
    // With two finds on their way the count is 2: the first to end leaves 1 and the lock stays,
    // the second leaves 0 and lifts it. A find without animation does not lift the lock while
    // others are still under way.
    if (task_anim_count_ == 0) ld.LockCustom(kTaskCompletionLock, false);
  };
  if (!animates) return finish();

  if (ld.OncePer(kSoundGuard)) ld.SoundSfxGame("reserved/aud_hide", kSoundInterval);
  // Has to go up before PlayFind, since `finish` takes the same one off again.
  ++task_anim_count_;
  // The shadow goes at once, or it would stay behind on the ground while its object flies or
  // dissolves.
  if (const Obj shadow = scene[find.object + "_sh"]; shadow.Exists())
    PutOutOfPlay(shadow.SetScale(0).SetX(kOffScreenX));
  PlayFind(find, finish);
}

void IntTaskpanelImpl::PlayFind(const TaskFind& find, const Callback& on_end) {
  const std::string own_target =
      (find.object.starts_with("spr_") ? "obj_" + GetObjectName(find.object) : find.object) + "_end";
  const std::string target = scene[own_target].Exists() ? own_target : TaskSlot(find.position);
  const HoOptions options = GetHoOptions();
  switch (options.TASK_ANIM_FLY_MODE) {
    case FlyMode::kStandard:
      TaskAnimStandart(find.object, on_end);
      break;
    case FlyMode::kStar:
      TaskAnimFlyStar(find.object, target, on_end);
      break;
    case FlyMode::kObject:
      TaskAnimFlyObj(find.object, target, on_end);
      break;
  }
  if (options.TASK_ANIM_TEXT_APPEAR) TaskAnimTextAppear(std::to_string(find.position));
}

// In all three the end hangs on a timer or a star, not on the object: a scene may delete or fade that.
void IntTaskpanelImpl::TaskAnimStandart(const std::string& object, const Callback& on_end) {
  const Obj found = MoveUnder(scene[object], InterfaceWidget_Top_Name);
  const Obj glitter =
      scene.Create("pfx_int_taskpanel_collect_" + object, ObjectKind::kParticles, InterfaceWidget_Top_Name);
  glitter.SetRes("assets/interface/resources/effects_ho")
      .SetPos(found.DrawOffset())
      .SetInput(false)
      .SetZ(kGlitterDepth)
      .Set(Prop::kBlendMode, kBlendAdditive)
      .Set(Prop::kMask, object)
      .RestartParticles();
  found.Animate(Prop::kAlpha,
                {{0, Ease::kLinear, 1}, {kDissolveHold, Ease::kLinear, 1}, {kDissolveEnd, Ease::kLinear, 0}});
  ld.StartTimer(kDissolveEnd, on_end);
  // The glitter outlasts the fade by more than four seconds. `on_end` has run long before, so
  // nothing may wait for this clean-up.
  ld.StartTimer(kGlitterLife, [glitter, found] {
    glitter.Delete();
    found.Detach();
  });
}

void IntTaskpanelImpl::TaskAnimFlyStar(const std::string& object, const std::string& target,
                                       const Callback& on_end) {
  // Held for the whole flight and let go before `on_end`, so the handler already runs without it.
  ld.LockCustom(kStarLock, true);
  const auto arrive = [this, on_end] {
    ld.LockCustom(kStarLock, false);
    Invoke(on_end);
  };
  ld.Anim.FlyStarMode(object, target, FlyStarOptions{.func_end = arrive});
}

void IntTaskpanelImpl::TaskAnimFlyObj(const std::string& object, const std::string& target,
                                      const Callback& on_end) {
  ld.LockCustom(kObjectLock, true);
  const Obj found = MoveUnder(scene[object], InterfaceWidget_Top_Name).SetZ(0);
  found.Animate(kScale, {{kSwellTime, Ease::kLinear, found.Scale() * kSwellScale}},
                [found, goal = scene[target]] {
                  found.Animate(kPos, {{kFlyTime, Ease::kLinear, goal.PosIn(InterfaceWidget_Top_Name)}})
                      .Animate(kScale, {{kFlyTime, Ease::kIn, 0, 0}});
                });
  // 0.65 s of swelling and 0.7 s of flight give 1.35 s, the moment the object has shrunk to
  // nothing at its goal. Change the times through the constants, or the end and the picture drift
  // apart.
  ld.StartTimer(kSwellTime + kFlyTime, [this, on_end] {
    ld.LockCustom(kObjectLock, false);
    Invoke(on_end);
  });
}

Obj IntTaskpanelImpl::TaskAnimTextAppear(const std::string& key) {
  const Obj source = scene["txt_int_taskpanel_task_" + key];
  // The copy has a name of its own, so the line in the list keeps its text, size and place while
  // the word rises.
  const Obj text = scene[source.Name() + "_anmobj"];
  if (!text.Exists()) ld.CopyObj(source.Name(), text.Name(), ObjectKind::kText, InterfaceWidget_Top_Name);
  // Without a line to copy from, the font and the alignment have to be set by hand.
  if (!source.Exists()) text.Set(Prop::kFont, kCaptionFont).SetAlign(TextAlign::kCenter);
  text.SetText("str_int_taskpanel_pattern").SetFontSize(kRisingFontSize).SetZ(kRisingDepth).SetInput(false);
  text.Set({{Prop::kOutline, true}, {Prop::kOutlineSize, kRisingOutline}});  // It has to read over any scene.
  Paint(text, normal_color_);

  // Read once, so the word rises 80 units from where the pointer was and does not follow it.
  const Vec2 from = engine.GetInput().Pointer();
  text.Animate(kPos, Tween(from, from + kRise, kRisingTime, Ease::kIn))
      .Animate(kScale, {{0, Ease::kLinear, 0, 0},
                        {kRisingGrown, Ease::kLinear, 1, 1},
                        {kRisingTime, Ease::kLinear, kRisingEndScale, kRisingEndScale}})
      .Animate(Prop::kAlpha,
               {{0, Ease::kLinear, 1}, {kRisingFades, Ease::kLinear, 1}, {kRisingTime, Ease::kLinear, 0}},
               [text] { text.Delete(); });
  return text;
}

}  // namespace sb
