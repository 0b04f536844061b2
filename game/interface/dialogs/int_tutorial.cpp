/*
 * Shows one tutorial box at a time and sends the player's answer to the bus. The box moves through
 * four phases: closed, showing, shown and closing. Show is accepted only when it is closed, and
 * Hide only when it is shown; the events that end the fades advance the phase between them. Two
 * invisible catchers decide what a press beside the box does, and each phase sets them anew. An
 * answer does not close the box by itself: whoever receives the event has to call Hide.
 */
#include "game/interface/dialogs/int_tutorial.h"

#include <cmath>

#include "engine/platform/phone_bridge.h"
#include "game/core/messages.h"
#include "game/hubs.h"
#include "game/interface/framework/fades.h"
#include "game/toolkit/scene_helpers.h"

namespace sb {
namespace {

constexpr char kArrowTemplate[] = "spr_int_tutorial_arrow";
constexpr char kAnsweringCatcher[] = "obj_int_tutorial_transpanent";
constexpr float kSideLabelSize = 20;
constexpr float kCentreLabelSize = 18;
constexpr float kPairOffset = 100;  // Of the two buttons, once the centre one is gone.
constexpr float kArrowFadeInTime = 0.3f;
constexpr float kArrowBobReach = 20;
constexpr float kArrowBobPeriod = 1.4f;

struct AnswerReport {
  const char* answer;
  const char* step_id;
  const char* step_number;
};
// Both ways of skipping count as the same step. An answer that is not listed here, such as
// "empty", is not reported.
constexpr AnswerReport kAnswerReports[] = {
    {"yes", "interactive_help_yes", "15"},
    {"no", "interactive_help_sf", "16"},
    {"skip", "interactive_help_skip", "17"},
    {"skipall", "interactive_help_skip", "17"},
};

std::string ArrowName(int number) { return std::string(kArrowTemplate) + "_" + std::to_string(number); }
std::string ButtonName(const std::string& side) { return "obj_int_tutorial_buttons_" + side; }
std::string LabelName(const std::string& side) { return "txt_int_tutorial_buttons_" + side; }

}  // namespace

void IntTutorialImpl::Init() {
  BindAnswer("left", "yes", kSideLabelSize);
  BindAnswer("right", "no", kSideLabelSize);
  BindAnswer("center", "skip", kCentreLabelSize);
  // The press beside the box is an answer too, under the name "empty".
  scene[kAnsweringCatcher].On(Event::kPress, [this] { common_impl.Tutorial_Click("empty"); });
}

// Ties one side of the box to one answer: the side names the scene objects, and the answer is what
// MouseDown receives on a press.
void IntTutorialImpl::BindAnswer(const std::string& side, const std::string& answer, float font_size) {
  common_impl.SetButtonTextColor({LabelName(side)}, font_size, common_impl.ButtonTextOutlineColor());
  BindButton(ButtonName(side), {.press = [this, answer] { Base<IntTutorial>().MouseDown(answer); },
                                .enter = [this, side] { Hover(side, true); },
                                .leave = [this, side] { Hover(side, false); }});
}

void IntTutorialImpl::Hover(const std::string& side, bool over) {
  const Obj focus = scene["spr_int_tutorial_buttons_" + side + "_focus"];
  // Only the rest of the way takes time, so a quick in-and-out does not lag. With the highlight at
  // alpha 0.25, entering takes 0.3 * 0.75 = 0.225 s and leaving 0.3 * 0.25 = 0.075 s.
  const float seconds = MOUSE_OVER_ANIM_TIME * (over ? 1 - focus.Alpha() : focus.Alpha());
  const Color color = over ? common_impl.ButtonTextColorEnter() : common_impl.ButtonTextColorLeave();
  focus.AnimateTo(Prop::kAlpha, over ? 1 : 0, seconds);
  scene[LabelName(side)].Animate(kColor, Tween(focus.GetColor(), color, seconds, Ease::kLinear));
}

void IntTutorialImpl::LayOut(const std::string& text_id) {
  // A tip that speaks of the mouse has its own words for a phone.
  const Vec2 content =
      scene["txt_int_tutorial"].SetText(text_id).DrawSize() + Vec2{0, ADDITIONAL_GRID_HEIGHT};
  // Only the label changes: under "yes" and "ok" alike the left button answers "yes".
  scene[LabelName("left")].SetText(text_id == "str_tutorial_question" ? "str_int_tutorial_yes"
                                                                      : "str_int_tutorial_ok");
  const Vec2 size = interface.GetParamsForGrid(
      {.fixed = {GRID_FIXED_W, 0}, .border = {0, GRID_BORDER_H}, .min = {0, GRID_MIN_H}}, content);
  interface.FrameGridSet(IntTutorial::kName,
                         {size, {GRID_CORNER_W, GRID_CORNER_H}, {GRID_MID_W, GRID_MID_H}});
  // The press area follows the frame, whose height depends on the text just set.
  Root().SetInputRect(Rect::Around({}, size));
}

void IntTutorialImpl::ShowAnim(const std::string& event_id) {
  // Once this progress is reached the skip button goes, and the other two close ranks at -100 and
  // 100.
  if (cmn.ActiveProgress().IsDone("tutorial_specialfeatureson")) {
    scene[ButtonName("center")].SetInput(false).SetVisible(false);
    scene[ButtonName("left")].SetX(-kPairOffset);
    scene[ButtonName("right")].SetX(kPairOffset);
  }
  // The level takes no input during the fade-in. The callback gives it back after reporting the
  // end of the show.
  scene[kLevelRoot].SetInput(false);
  FadeIn(BaseRoot(), SHOW_ANIM_TIME, Ease::kOut, [this, end = End(event_id)] {
    end();
    scene[kLevelRoot].SetInput(true);
  });
}

void IntTutorialImpl::HideAnim(const std::string& event_id) {
  scene[kLevelRoot].SetInput(true);  // A forced box may be hidden before its fade-in gives that back.
  FadeOut(BaseRoot(), SHOW_ANIM_TIME, Ease::kOut, End(event_id));
}

void IntTutorialImpl::ArrowShow(int number, const TutorialArrow& description) {
  // An arrow without a target hangs on the box itself, otherwise on the object it points at.
  const std::string parent = description.target.empty() ? Name() : description.target;
  const Obj arrow = ld.CopyObj(kArrowTemplate, ArrowName(number), ObjectKind::kSprite, parent);
  // Position and angle must be set before ArrowAnim, which reads them as the resting place and the
  // direction of the swing.
  ArrowAnim(arrow.SetPos(description.pos).SetAngle(description.ang).Set(description.properties));
  FadeIn(arrow, kArrowFadeInTime, Ease::kInOut);
}

void IntTutorialImpl::ArrowHide(int number) {
  const Obj arrow = scene[ArrowName(number)];
  // Deleted once faded, because arrows are numbered from 1 again at the next show and the copies
  // would share a name.
  if (arrow.Exists()) FadeOut(arrow, SHOW_ANIM_TIME, Ease::kOut, [arrow] { arrow.Delete(); });
}

void IntTutorialImpl::ArrowAnim(const Obj& arrow) {
  const Vec2 rest = arrow.Pos();
  // The arrow swings along its own axis: at angle 0 the sine is 0 and the cosine 1, so it moves 20
  // along y. It is there after 0.7 s and back after 1.4 s.
  const Vec2 drawn_back = rest + Vec2{std::sin(arrow.Angle()), std::cos(arrow.Angle())} * kArrowBobReach;
  arrow.AnimateLoop(kPos, {{0, Ease::kInOut, rest},
                           {kArrowBobPeriod / 2, Ease::kInOut, drawn_back},
                           {kArrowBobPeriod, Ease::kInOut, rest}});
}

void IntTutorial::Init(float layer) {
  Mount(layer, {.follows_display = false});
  scene["tmr_int_tutorial"].AttachTo(InterfaceWidget_Top_Name);
}

void IntTutorial::Show(const std::string& text_id, bool block_input, Vec2 position,
                       const TutorialArrows& arrows) {
  // A call while another box is showing, shown or closing is dropped, not queued.
  if (phase_ != Phase::kClosed) return;
  phase_ = Phase::kShowing;
  arrows_amount_ = 0;
  // The count doubles as the arrow's number, and Hide walks the same numbers to remove them.
  for (const TutorialArrow& arrow : arrows) GetLook().ArrowShow(++arrows_amount_, arrow);
  GetLook().LayOut(text_id);
  SetEnabled(Root(), true);
  GetLook().Root().SetInput(false).SetPos(position).SetZ(1);
  // During the fade-in a press beside a blocking box is swallowed, and beside any other box
  // neither catcher takes it.
  SetCatchers(block_input, false);
  BeginShow([this, block_input] {
    phase_ = Phase::kShown;
    GetLook().Root().SetInput(true);
    // Only now may a press beside the box answer it, and only if the box does not block.
    SetCatchers(block_input, !block_input);
  });
  GetLook().ShowAnim(kShowEvent);
}

void IntTutorial::Hide() {
  // A box still fading in is not hidden. A caller that cannot wait calls ForceShowEnd first.
  if (phase_ != Phase::kShown) return;
  phase_ = Phase::kClosing;
  for (int number = 1; number <= arrows_amount_; ++number) GetLook().ArrowHide(number);
  GetLook().Root().SetInput(false);
  // Whatever kind of box it was, presses beside it are swallowed while it closes.
  SetCatchers(true, false);
  ExpectEnd(kHideEvent, [this] {
    phase_ = Phase::kClosed;
    SwitchOff();
  });
  GetLook().HideAnim(kHideEvent);
}

void IntTutorial::ForceShowEnd() {
  // Moves the phase alone, so that Hide is accepted at once. The fade-in is not stopped here, nor
  // is the box given input.
  if (phase_ == Phase::kShowing) phase_ = Phase::kShown;
}

void IntTutorial::ForceHideEnd() {
  // Moves the phase alone, so that Show is accepted again without waiting for the end of the
  // fade-out.
  if (phase_ == Phase::kClosing) phase_ = Phase::kClosed;
}

// More than a query: if the box is fully shown, this also answers it with "yes". IsActive() asks
// without such an effect.
bool IntTutorial::GetTutorialActive() {
  if (phase_ != Phase::kShown) return false;
  MouseDown("yes");
  return true;
}

void IntTutorial::MouseDown(const std::string& answer) {
  for (const AnswerReport& report : kAnswerReports) {
    if (answer != report.answer) continue;
    engine.platform.bridge.SendAnalytics("Tutorial",
                                         {{"step_id", report.step_id}, {"step_number", report.step_number}});
  }
  // The event goes out only while the box is fully shown, so an answer during a fade does not
  // reach the chapter.
  if (phase_ == Phase::kShown) engine.bus.Send(Event_Tutorial_Click{answer});
}

void IntTutorial::SetCatchers(bool swallowing, bool answering) {
  scene["obj_int_tutorial_input"].SetInput(swallowing);
  scene[kAnsweringCatcher].SetInput(answering);
}

}  // namespace sb
