#include "game/interface/dialogs/int_tutorial.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/phone_bridge.h"
#include "game/core/messages.h"
#include "game/hubs.h"
#include "game/interface/dialogs/int_dialog_task.h"
#include "game/interface/framework/fades.h"
#include "game/interface/framework/int_frame_subroom.h"
#include "game/toolkit/scene_helpers.h"

namespace sb {
namespace {

constexpr char kArrowTemplate[] = "spr_int_tutorial_arrow";
constexpr char kAnsweringCatcher[] = "obj_int_tutorial_transpanent";
constexpr float kSideLabelSize = 20;
constexpr float kCentreLabelSize = 18;
constexpr float kPairOffset = 100;  // Of the two buttons, once the centre one is gone.
constexpr float kTrioOffset = 146;  // Of the side buttons beside the centre one.
constexpr float kNarrowPairOffset = 72;
constexpr float kAnswersY = -72;  // The lower row, above the frame's bottom edge.
constexpr float kAnswerRowHeight = 56;
constexpr float kTextY = -24;
constexpr float kWideWrap = 410;
constexpr float kTextSideRoom = 31;  // Between the text and each side of the drawn panel.
// Between the box and the close-up's frame, or the screen's edge, for the box's trimmings that stand out.
constexpr float kBesideGap = 18;
constexpr float kArrowFadeInTime = 0.3f;
constexpr float kArrowBobReach = 20;
constexpr float kArrowBobPeriod = 1.4f;

struct AnswerReport {
  const char* answer;
  const char* step_id;
  const char* step_number;
};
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
  scene[kAnsweringCatcher].On(Event::kPress, [this] { common_impl.Tutorial_Click("empty"); });
}

void IntTutorialImpl::BindAnswer(const std::string& side, const std::string& answer, float font_size) {
  common_impl.SetButtonTextColor({LabelName(side)}, font_size, common_impl.ButtonTextOutlineColor());
  BindButton(ButtonName(side), {.press = [this, answer] { Base<IntTutorial>().MouseDown(answer); },
                                .enter = [this, side] { Hover(side, true); },
                                .leave = [this, side] { Hover(side, false); }});
}

void IntTutorialImpl::Hover(const std::string& side, bool over) {
  const Obj focus = scene["spr_int_tutorial_buttons_" + side + "_focus"];
  const float seconds = MOUSE_OVER_ANIM_TIME * (over ? 1 - focus.Alpha() : focus.Alpha());
  const Color color = over ? common_impl.ButtonTextColorEnter() : common_impl.ButtonTextColorLeave();
  focus.AnimateTo(Prop::kAlpha, over ? 1 : 0, seconds);
  scene[LabelName(side)].Animate(kColor, Tween(focus.GetColor(), color, seconds, Ease::kLinear));
}

void IntTutorialImpl::LayOut(const std::string& text_id, std::optional<float> panel_width) {
  narrow_ = panel_width.has_value();
  const float extra_row = narrow_ && HasSkipAnswer() ? kAnswerRowHeight : 0;
  const Obj text = scene["txt_int_tutorial"]
                       .Set(Prop::kWrapWidth, narrow_ ? *panel_width - 2 * kTextSideRoom : kWideWrap)
                       .SetY(kTextY - extra_row / 2);
  const Vec2 content = text.SetText(text_id).DrawSize() + Vec2{0, ADDITIONAL_GRID_HEIGHT + extra_row};
  scene[LabelName("left")].SetText(text_id == "str_tutorial_question" ? "str_int_tutorial_yes"
                                                                      : "str_int_tutorial_ok");
  const float width = narrow_ ? *panel_width + 2 * ARROW_ROOM.x : GRID_FIXED_W;
  grid_size_ = interface.GetParamsForGrid(
      {.fixed = {width, 0}, .border = {0, GRID_BORDER_H}, .min = {0, GRID_MIN_H}}, content);
  interface.FrameGridSet(IntTutorial::kName,
                         {grid_size_, {GRID_CORNER_W, GRID_CORNER_H}, {GRID_MID_W, GRID_MID_H}});
  Root().SetInputRect(Rect::Around({}, grid_size_));
}

Vec2 IntTutorialImpl::PanelSize() const { return grid_size_ - ARROW_ROOM * 2; }

bool IntTutorialImpl::HasSkipAnswer() const {
  return !cmn.ActiveProgress().IsDone("tutorial_specialfeatureson");
}

void IntTutorialImpl::ArrangeAnswers() const {
  const bool skip = HasSkipAnswer();
  const Obj left = scene[ButtonName("left")];
  const Obj center = scene[ButtonName("center")];
  const Obj right = scene[ButtonName("right")];
  if (!skip) center.SetInput(false).SetVisible(false);
  if (!narrow_) {
    const float side = skip ? kTrioOffset : kPairOffset;
    left.SetPos({-side, kAnswersY});
    center.SetPos({0, kAnswersY});
    right.SetPos({side, kAnswersY});
  } else if (skip) {
    left.SetPos({0, kAnswersY - kAnswerRowHeight});
    center.SetPos({-kNarrowPairOffset, kAnswersY});
    right.SetPos({kNarrowPairOffset, kAnswersY});
  } else {
    left.SetPos({-kNarrowPairOffset, kAnswersY});
    right.SetPos({kNarrowPairOffset, kAnswersY});
  }
}

void IntTutorialImpl::ShowAnim(const std::string& event_id) {
  ArrangeAnswers();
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
  const std::string parent = description.target.empty() ? Name() : description.target;
  const Obj arrow = ld.CopyObj(kArrowTemplate, ArrowName(number), ObjectKind::kSprite, parent);
  ArrowAnim(arrow.SetPos(description.pos).SetAngle(description.ang).Set(description.properties));
  FadeIn(arrow, kArrowFadeInTime, Ease::kInOut);
}

void IntTutorialImpl::ArrowHide(int number) {
  const Obj arrow = scene[ArrowName(number)];
  if (arrow.Exists()) FadeOut(arrow, SHOW_ANIM_TIME, Ease::kOut, [arrow] { arrow.Delete(); });
}

void IntTutorialImpl::ArrowAnim(const Obj& arrow) {
  const Vec2 rest = arrow.Pos();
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
  if (phase_ != Phase::kClosed) return;
  phase_ = Phase::kShowing;
  if (auto* toast = modules.Find<IntDialogTask>()) toast->GiveWay();
  const Vec2 place = Place(text_id, position);
  arrows_amount_ = 0;
  for (TutorialArrow arrow : arrows) {
    // An arrow of the box's own points from where the box was asked to stand.
    if (arrow.target.empty()) arrow.pos += position - place;
    GetLook().ArrowShow(++arrows_amount_, arrow);
  }
  SetEnabled(Root(), true);
  GetLook().Root().SetInput(false).SetPos(place).SetZ(1);
  SetCatchers(block_input, false);
  BeginShow([this, block_input] {
    phase_ = Phase::kShown;
    GetLook().Root().SetInput(true);
    SetCatchers(block_input, !block_input);
  });
  GetLook().ShowAnim(kShowEvent);
}

Vec2 IntTutorial::Place(const std::string& text_id, Vec2 position) {
  GetLook().LayOut(text_id);
  const auto* frame_widget = modules.Find<IntFrameSubroom>();
  const std::optional<Rect> frame = frame_widget ? frame_widget->DrawnFrame() : std::nullopt;
  if (!frame || Rect::Around(position, GetLook().PanelSize()).Intersection(*frame).Empty()) return position;

  // The side of the frame that the box was asked nearer to, else the other one, as wide as the room there
  // allows but no wider than the box was.
  const float left_room = frame->x + WideMargin() - 2 * kBesideGap;
  const float right_room = kFieldSize.x + WideMargin() - (frame->x + frame->w) - 2 * kBesideGap;
  const auto fits = [](float room) { return room >= IntTutorialImpl::NARROW_PANEL_MIN_W; };
  const bool asked_right = position.x >= frame->x + frame->w / 2;
  const bool right = fits(asked_right ? right_room : left_room) ? asked_right : !asked_right;
  const float room = right ? right_room : left_room;
  if (!fits(room)) return position;  // No room beside it: it stays.
  GetLook().LayOut(text_id, std::min(room, GetLook().PanelSize().x));
  const Vec2 panel = GetLook().PanelSize();
  const float x =
      right ? frame->x + frame->w + kBesideGap + panel.x / 2 : frame->x - kBesideGap - panel.x / 2;
  const float top = frame->y + panel.y / 2;
  const float bottom = std::max(top, frame->y + frame->h - panel.y / 2);
  return {x, std::clamp(position.y, top, bottom)};
}

void IntTutorial::Hide() {
  if (phase_ != Phase::kShown) return;
  phase_ = Phase::kClosing;
  for (int number = 1; number <= arrows_amount_; ++number) GetLook().ArrowHide(number);
  GetLook().Root().SetInput(false);
  SetCatchers(true, false);
  ExpectEnd(kHideEvent, [this] {
    phase_ = Phase::kClosed;
    SwitchOff();
    if (auto* toast = modules.Find<IntDialogTask>()) toast->WayCleared();
  });
  GetLook().HideAnim(kHideEvent);
}

void IntTutorial::ForceShowEnd() {
  if (phase_ == Phase::kShowing) phase_ = Phase::kShown;
}

void IntTutorial::ForceHideEnd() {
  if (phase_ == Phase::kClosing) phase_ = Phase::kClosed;
}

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
  if (phase_ == Phase::kShown) engine.bus.Send(Event_Tutorial_Click{answer});
}

void IntTutorial::SetCatchers(bool swallowing, bool answering) {
  scene["obj_int_tutorial_input"].SetInput(swallowing);
  scene[kAnsweringCatcher].SetInput(answering);
}

}  // namespace sb
