/*
 * Pans a background with two sliders and lets a thing be picked while its counterpart on the
 * background lies close to a fixed target. The pair values_ is the source for the rest: the
 * background's place and the sliders' places are both computed from it. Dragging changes the
 * values and refreshes the field at each step, while the record is written on the drop and when a
 * hint pans. InitSliders has to store the sliders' starting places before PreOpen can place them.
 */
#include "levels/level/ho_startfax3/start_fax.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "game/core/messages.h"
#include "game/core/saved_fields.h"
#include "game/hubs.h"
#include "game/script/carried_piece.h"
#include "game/script/puzzle_tools.h"

namespace sb {
namespace {

constexpr char kBackground[] = "obj_startfax3_background_root";
constexpr char kSliderRoot[] = "obj_startfax3_slider_root";
constexpr char kLightSound[] = "aud_see_light_ho_reception3";
// A thing lights up under its shadow when it is nearer than this.
constexpr float kReach = 12;
constexpr float kPanSeconds = 0.5f;
// How far the background moves over each slider's whole run.
constexpr Vec2 kPan = {1356, 768};
// The corner of the background's run, where it stands with both sliders at their ends.
constexpr Vec2 kFarCorner = {1195, 768};
// The part of the field in which the hint may point without moving the wall.
constexpr Rect kInView = {100, 100, 824, 500};
// A hint's pan brings the counterpart this far past the edge, since IsInView does not count a
// point on the edge itself.
constexpr float kInsideMargin = 5;

// Where each shadow lies on the glass: its thing must come there.
struct Target {
  const char* task;
  // In field coordinates, the same as CounterpartInField returns, so the two can be subtracted
  // directly.
  Vec2 at;
};
constexpr std::array<Target, 12> kTargets = {{{"aaa", {247, 312}},
                                              {"bbb", {791, 405}},
                                              {"ccc", {933, 279}},
                                              {"ddd", {604, 480}},
                                              {"eee", {933, 502}},
                                              {"fff", {626, 243}},
                                              {"ggg", {166, 219}},
                                              {"hhh", {221, 486}},
                                              {"iii", {402, 197}},
                                              {"jjj", {781, 194}},
                                              {"kkk", {452, 368}},
                                              {"lll", {417, 513}}}};

std::string Thing(const std::string& task) { return "spr_startfax3_" + task; }
std::string Counterpart(const std::string& task) { return Thing(task) + "_tr"; }
std::string Glow(const std::string& task) { return Thing(task) + "_light"; }
std::string SliderPicture(int slider) { return "spr_startfax3_slider_" + std::to_string(slider); }
std::string SliderNode(int slider) { return "obj_startfax3_slider_" + std::to_string(slider); }
std::string Arrow(int slider) { return SliderPicture(slider) + "_arrow_add"; }
// Accepts one whole run beyond either end: -680 to 1360 for the first slider, -400 to 800 for the
// second. Drag clamps to the run itself, but ShowHint adds its pan without clamping, and such
// values are saved as well.
bool IsValid(const StartFax::Values& values) {
  return std::isfinite(values[0]) && std::isfinite(values[1]) && values[0] >= -StartFax::kRange[0] &&
         values[0] <= 2 * StartFax::kRange[0] && values[1] >= -StartFax::kRange[1] &&
         values[1] <= 2 * StartFax::kRange[1];
}
// Strictly inside the part of the field where the hint points without panning.
bool IsInView(Vec2 point) {
  return point.x > kInView.x && point.x < kInView.x + kInView.w && point.y > kInView.y &&
         point.y < kInView.y + kInView.h;
}
// A slider runs along x or along y.
Vec2 Along(int slider, float value) { return slider == 1 ? Vec2{value, 0} : Vec2{0, value}; }
// The reverse of Along: keeps the coordinate the slider runs on and drops the other.
float AxisOf(int slider, Vec2 point) { return slider == 1 ? point.x : point.y; }

}  // namespace

// Maps each value linearly onto the background's run. The middle, 340 and 200, gives 1195 - 0.5 *
// 1356 = 517 and 768 - 0.5 * 768 = 384; zero values give -161 and 0.
Vec2 StartFax::BackgroundAt(const Values& values) {
  return {kFarCorner.x - (1 - values[0] / kRange[0]) * kPan.x,
          kFarCorner.y - (1 - values[1] / kRange[1]) * kPan.y};
}

void StartFax::Init() {
  DefineSearch({.owner = "reception3", .tutorial = "newho8"}, SearchEnding::kDirect);
  // Hiding the counterpart also marks the thing as found for ShowHint, which passes over hidden
  // ones. The glow is hidden by visibility, so the alpha that UpdateField goes on setting cannot
  // bring it back.
  ItemFound = [this](const std::string& task) {
    scene[Glow(task)].SetVisible(false);
    scene[Counterpart(task)].SetVisible(false);
  };
  clk_hint = [this] { ShowHint(); };
  CustomHint = [this](const std::string& param) {
    if (param == "taskpanel") ShowHint();
  };
  InitSliders();
}

void StartFax::BeginRecord() {
  SearchFrame::BeginRecord();
  Record().state = ToSaved(kMiddle);
}

// The saved values are read whole; a damaged pair puts both sliders back in the middle.
bool StartFax::OwnStateIsSound() const {
  // A scratch copy: the check reads the record without touching values_. The range is tested only
  // if the read succeeded.
  Values values{};
  return FromSaved(Record().state, values) && IsValid(values);
}

void StartFax::ResetOwnState() { Record().state = ToSaved(kMiddle); }

void StartFax::PreOpen() {
  SearchFrame::PreOpen();
  values_ = kMiddle;
  FromSaved(Record().state, values_);
  // Replays the handler for the recorded finds, so their glows and counterparts are hidden again
  // before the field is shown.
  for (const FoundRecord& find : Record().found) ItemFound(find.task);
  PlaceSliders();
  UpdateField();
}

// A separate node is what gets dragged, while the visible slider is placed from its value. That
// keeps the picture on its own axis and within its run wherever the pointer goes.
void StartFax::InitSliders() {
  for (int slider = 1; slider <= 2; ++slider) {
    const Obj picture = scene[SliderPicture(slider)];
    // The place set in the scene stands for value 0; PlaceSliders adds the value to it, one unit
    // of length for each unit of value.
    slider_start_.at(slider - 1) = picture.Pos();
    const Obj node = scene.Create(SliderNode(slider), ObjectKind::kNode);
    node.AttachTo(picture.Name());
    node.Set(Prop::kDrag, true)
        .On(Event::kStartDrag, [this, slider] { StartDrag(slider); })
        .On(Event::kDrag, [this, slider] { Drag(slider); })
        .On(Event::kDrop, [this, slider] { Drop(slider); });
    picture.SetInput(true)
        .On(Event::kEnter,
            [this, slider] {
              ld.Anim.Light(Arrow(slider), true);
              ld.ShCur(CURSOR_GET);
            })
        .On(Event::kLeave,
            [this, slider] {
              ld.Anim.Light(Arrow(slider), false);
              ld.ShCur(CURSOR_DEFAULT);
            })
        .On(Event::kPress, [this, slider] { engine.GetInput().StartDrag(SliderNode(slider)); });
  }
}

void StartFax::StartDrag(int slider) {
  ld.SoundSfx(kLiftSound);
  // Measured in the slider root and not in the picture, because the picture itself moves during
  // the drag.
  drag_from_ = scene[SliderNode(slider)].PosIn(kSliderRoot);
  value_from_ = values_.at(slider - 1);
}

void StartFax::Drag(int slider) {
  const Vec2 moved = scene[SliderNode(slider)].PosIn(kSliderRoot) - drag_from_;
  const float range = kRange.at(slider - 1);
  // Counts from the start of the drag and not from the last step, so clamping does not pile up an
  // error. From 340, a move of 400 along x gives 740 and is held at 680; moving back to 300 gives
  // 640.
  values_.at(slider - 1) = std::clamp(value_from_ + AxisOf(slider, moved), 0.f, range);
  PlaceSliders();
  UpdateField();
}

void StartFax::Drop(int slider) {
  ld.SoundSfx(kDropSound);
  // Calls the leave handler directly, so the arrow goes out and the cursor is reset even if the
  // pointer is still over the slider.
  scene[SliderPicture(slider)].Call(Event::kLeave);
  ld.LogTrace("startfax3 sliders", values_[0], values_[1]);
  Record().state = ToSaved(values_);
}

void StartFax::PlaceSliders() {
  for (int slider = 1; slider <= 2; ++slider) {
    scene[SliderPicture(slider)].SetPos(slider_start_.at(slider - 1) + Along(slider, values_.at(slider - 1)));
  }
}

// The counterpart's own position counts from the background's root, so the root's position is
// added to bring it into the field.
Vec2 StartFax::CounterpartInField(const std::string& task) const {
  return scene[Counterpart(task)].Pos() + scene[kBackground].Pos();
}

// A thing under its shadow lights up and can be picked; every other one cannot.
void StartFax::UpdateField() {
  scene[kBackground].SetPos(BackgroundAt(values_));
  for (const Target& target : kTargets) {
    // For "aaa", with its target at 247, 312, a counterpart at 255, 320 is about 11.3 away and
    // lights up. One at 259, 312 is exactly 12 away and does not.
    const bool near = ld.Math.Len(CounterpartInField(target.task) - target.at) < kReach;
    scene[Thing(target.task)].SetInput(near);
    scene[Glow(target.task)].SetAlpha(near ? 1 : 0);
    // This runs at each step of a drag; without the test the sound would start over as long as
    // something stays lit.
    if (near && !ld.SoundIsPlaying(kLightSound)) ld.SoundSfx(kLightSound);
  }
}

// Points at a lit thing in view if there is one, else at a thing and where its shadow waits; with nothing in
// view, the wall is first panned to bring one in.
void StartFax::ShowHint() {
  std::vector<const Target*> in_view;
  std::vector<const Target*> left;
  for (const Target& target : kTargets) {
    if (!scene[Counterpart(target.task)].Visible()) continue;
    left.push_back(&target);
    if (IsInView(CounterpartInField(target.task))) in_view.push_back(&target);
  }
  Command_Effect_ShowHoHint request;
  const auto point_at = [&request, this](const std::string& object, Vec2 at) {
    if (scene[object].Exists()) request.hint.push_back({.obj_name = object, .pos = at});
  };
  if (!in_view.empty()) {
    const Target* chosen = in_view.at(engine.random.Int(0, static_cast<int>(in_view.size()) - 1));
    bool lit = false;
    // A lit thing overrides the random choice, and among several the last in the order of kTargets
    // wins. Input tells whether it is lit, as UpdateField sets it from the distance.
    for (const Target* candidate : in_view) {
      if (!scene[Thing(candidate->task)].Input()) continue;
      chosen = candidate;
      lit = true;
    }
    point_at(Thing(chosen->task), chosen->at);
    // A lit thing needs one pointer. An unlit one gets a second, on the counterpart that has to be
    // brought to it.
    if (!lit) point_at(Counterpart(chosen->task), CounterpartInField(chosen->task));
    engine.bus.Send(request);
    return;
  }
  if (left.empty()) return;
  const Target* chosen = left.at(engine.random.Int(0, static_cast<int>(left.size()) - 1));
  const Vec2 from = CounterpartInField(chosen->task);
  // The shift that brings one coordinate into view, or zero if it is there. For x, from 100 to
  // 924, a value of 60 gives 45 and lands on 105, while 1000 gives -81 and lands on 919.
  const auto inside = [](float value, float low, float high) {
    if (value < low) return low - value + kInsideMargin;
    if (value > high) return high - value - kInsideMargin;
    return 0.f;
  };
  const Vec2 pan = {inside(from.x, kInView.x, kInView.x + kInView.w),
                    inside(from.y, kInView.y, kInView.y + kInView.h)};
  point_at(Thing(chosen->task), chosen->at);
  // Points at where the counterpart will stand after the pan, since the request is sent once the
  // motion is over.
  point_at(Counterpart(chosen->task), from + pan);
  const Vec2 root = scene[kBackground].Pos();
  scene[kBackground].AnimateTo(Prop::kPosX, root.x + pan.x, kPanSeconds);
  scene[kBackground].AnimateTo(Prop::kPosY, root.y + pan.y, kPanSeconds);
  // Turns the pan back into slider units, the inverse of BackgroundAt: a pan of 45 along x is 45 *
  // 680 / 1356, about 22.6. The values then agree with the place the background is moving to.
  values_[0] += pan.x * kRange[0] / kPan.x;
  values_[1] += pan.y * kRange[1] / kPan.y;
  Record().state = ToSaved(values_);
  ld.Lock(true);
  for (int slider = 1; slider <= 2; ++slider) {
    const Vec2 to = slider_start_.at(slider - 1) + Along(slider, values_.at(slider - 1));
    const Obj picture = scene[SliderPicture(slider)];
    picture.AnimateTo(Prop::kPosX, to.x, kPanSeconds);
    picture.AnimateTo(Prop::kPosY, to.y, kPanSeconds, Ease::kLinear,
                      slider == 2 ? Callback([this, request] {
                        ld.Lock(false);
                        engine.bus.Send(request);
                      })
                                  : Callback());
  }
}

}  // namespace sb
