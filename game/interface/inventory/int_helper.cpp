// The companion in its seat: appearing, resting, speaking and choosing a look.

#include "game/interface/inventory/int_helper.h"

#include <optional>
#include <vector>

#include "game/hubs.h"
#include "game/interface/inventory/helper_videos.h"

namespace sb {
namespace {

using namespace helper_video;  // NOLINT(google-build-using-namespace)

constexpr char kStore[] = "obj_helper_vid_root";
constexpr char kEmptySeat[] = "obj_helper_no_helper";
constexpr float MOUSE_OVER_ANIM_TIME = 0.3;

struct HelperLook {
  ProgressType type;
  int person;
  std::string folder;
  Vec2 draw_offset;
  // Left empty, the rectangle the widget already has stays in force.
  std::optional<Rect> resting_rect;
  // A later person comes once all the required steps are done, and goes when all the barring ones are.
  std::vector<std::string> required;
  std::vector<std::string> barring;
};

std::optional<HelperLook> FindLook(ProgressType type, int person) {
  const HelperLook looks[] = {
      {.type = ProgressType::kStd, .person = 1, .folder = "helper1"},
      {.type = ProgressType::kExt,
       .person = 1,
       .folder = "helper2",
       .draw_offset = {64, 33},
       .resting_rect = Rect{-78, -72, 104, 151}},
  };
  for (const HelperLook& look : looks) {
    if (look.type == type && look.person == person) return look;
  }
  return std::nullopt;
}

}  // namespace

void IntHelper::Init(float layer) {
  Hang(layer);
  FreezeOnLevelPause();
  // The starting x is captured once, so margins never add up: from 100, a margin of 40 gives 60,
  // and a later margin of 10 gives 90.
  const auto anchor = [this, position = Root().X()] { Root().SetX(position - WideMargin()); };
  OnDisplayChange(anchor);
  anchor();
  scene[kHelperDragObject]
      .On(Event::kStartDrag, [this] { HelperActiveCursor(); })
      .On(Event::kDrag, [this] { HelperDrag(kHelperDragObject); })
      .On(Event::kDrop, [this] { Drop(); });
}

Obj IntHelper::Seat(const std::string& video) const { return scene[video].AttachTo(kName); }

Obj IntHelper::Park(const std::string& object) const { return scene[object].AttachTo(kStore); }

void IntHelper::ShowAnim(const std::string& event_id) {
  Root().SetVisible(true).SetScale(0).Animate(kScale, {{MOUSE_OVER_ANIM_TIME, Ease::kLinear, 1, 1}},
                                              [this, event_id] { EventAnimEnd(event_id); });
}

void IntHelper::HideAnim(const std::string& event_id) {
  HelperVidEnd();
  Root().SetScale(1).Animate(kScale, {{MOUSE_OVER_ANIM_TIME, Ease::kLinear, 0, 0}},
                             [this, event_id] { EventAnimEnd(event_id); });
}

void IntHelper::EventAnimEnd(const std::string& event_id) {
  // Input comes on here, after the growth, through HelperGet; likewise the root is hidden only
  // after it has shrunk.
  if (event_id == kShowEvent) HelperGet();
  if (event_id == kHideEvent) Root().SetVisible(false).SetInput(false);
}

void IntHelper::HelperGet() { Root().SetVisible(true).SetInput(true); }

void IntHelper::HelperFirstVid() {
  HelperGet();
  Park(kReady);
  Seat(kFirst).SetAlpha(1).PlayVideo([this] {
    // The ready picture is seated before the first clip is parked, so the seat is not empty in
    // between.
    Seat(kReady);
    Park(kFirst).Stop();
  });
}

void IntHelper::HelperSetVisible(bool visible) {
  if (visible) {
    HelperStaticStart();
    scene[kReady].Stop();
  } else {
    HelperStaticStop();
    // Otherwise the loop would go on in the empty seat.
    Park(kAttention).Stop();
    attention = false;
  }
  scene[kReady].SetVisible(visible);
  SetPresent(visible);
}

void IntHelper::SetPresent(bool present) {
  scene[kHelperDragObject].SetVisible(present).SetInput(present);
  scene[kEmptySeat].SetVisible(!present).SetInput(!present);
}

void IntHelper::LoadAnotherPrg(int person) {
  const std::optional<HelperLook> look = FindLook(cmn.ActiveProgressType(), person);
  // The table holds person 1 alone for both types, so a call with 2 changes nothing.
  if (!look) return;
  // Empty lists put up no obstacle: no required steps count as done, no barring steps as not done.
  const bool has_come = look->required.empty() || ld.CheckRequirements(look->required);
  const bool has_gone = !look->barring.empty() && ld.CheckRequirements(look->barring);
  if (person != 1 && (!has_come || has_gone)) return;

  const std::string folder = "assets/interface/resources/helper/" + look->folder + "/vid/";
  for (const char* video : kAll) {
    scene[video].SetRes(folder + video).SetDrawOffset(look->draw_offset).Set(Prop::kFrame, 0);
  }
  if (look->resting_rect) {
    resting_rect_ = *look->resting_rect;
    scene[kHelperDragObject].SetInputRect(resting_rect_);
  }
  const std::string remark = "no_helper_" + ToString(look->type) + "_" + std::to_string(person) + "_bbt";
  scene[kEmptySeat].On(Event::kPress, [this, remark] { ld.ShowBbt(remark); });
}

// Passing the current number satisfies the check in HelperStaticStartTme, so this starts a fresh
// cycle at any time.
void IntHelper::HelperStaticStart() { HelperStaticStartTme(idle_cycle_); }

// Starts a cycle only for a caller whose own cycle is still the current one. If the count stands
// at 4, a restart makes it 5; a clip begun in cycle 4 that still calls back with 4 is then
// ignored, so two chains don't run side by side.
void IntHelper::HelperStaticStartTme(int from_cycle) {
  if (from_cycle != idle_cycle_) return;
  const int cycle = ++idle_cycle_;
  HelperStaticStop();
  Seat(kIdle).PlayVideo([this, cycle] {
    Park(kIdle).Stop();
    HelperStatic(cycle);
  });
}

void IntHelper::HelperStatic(int cycle) {
  if (cycle != idle_cycle_ || idle_busy_) return;
  idle_busy_ = true;
  const int variant = ld.Math.CustomRandom(kIdleVariants.size(), {10, 10, 10, 3});
  // The draw counts from 1, the array from 0.
  Seat(kIdleVariants[variant - 1]).PlayVideo([this, cycle] {
    idle_busy_ = false;
    HelperStaticStartTme(cycle);
  });
}

void IntHelper::HelperStaticStop() {
  // Without this reset a variant cut short would leave the flag up, and HelperStatic would refuse
  // the next one.
  idle_busy_ = false;
  for (const char* variant : kIdleVariants) Park(variant).Stop();
  // The last two would start the idling again when they end.
  for (const char* video : {kIdle, kBackToRest, kReturn}) Park(video).Stop();
}

void IntHelper::HelperVidStart() {
  if (drag_helper) return;
  HelperStaticStop();
  attention = true;
  Park(kFirst).Stop().SetAlpha(0);
  Park(kReady).SetAlpha(0);
  Seat(kAttention).SetAlpha(1).PlayVideo().Set(Prop::kLoop, true);
}

// Lets the attention loop finish its present round instead of cutting it: looping is switched off,
// and the rest follows at the clip's end. The flag falls first, so a second call does nothing.
void IntHelper::HelperVidEnd() {
  if (!attention) return;
  attention = false;
  const auto rest = [this] {
    Park(kAttention).SetAlpha(0);
    scene[kReady].SetAlpha(1);
    HelperStaticStart();
  };
  const Obj loop = scene[kAttention].Set(Prop::kLoop, false);
  if (loop.Playing()) {
    loop.SetEndCallback(rest);
  } else {
    // A clip that is not playing has no end to wait for, so the rest begins at once.
    rest();
  }
}

// Plays a spoken clip in place of the idling. A new clip may cut in on another: the idling is then
// stopped already, and just the former clip has to go. The root's input stays off until
// HelperVocStop.
void IntHelper::HelperVoc(const std::string& video) {
  if (voice_video_.empty()) {
    HelperStaticStop();
  } else {
    scene[voice_video_].Stop().Detach();
  }
  Root().SetInput(false);
  voice_video_ = video;
  Seat(video).PlayVideo([this] { HelperVocStop(); });
}

void IntHelper::HelperVocStop() {
  // With no spoken clip on, a stop must not restart the idling or turn input on.
  if (voice_video_.empty()) return;
  Root().SetInput(true);
  scene[voice_video_].Stop().Detach();
  voice_video_.clear();
  HelperStaticStart();
}

}  // namespace sb
