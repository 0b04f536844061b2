/*
 * Runs the conversation panel: it fades in over the caller's scene object, swaps phrases in place
 * and fades out again. The phrase comes from common_impl.answer_text, which must be set before
 * Show or Change is called. Each animation is given an event id, and the panel registers what
 * should follow that event before starting the animation. Controls refuse input until the show or
 * the change has ended. The caller's object and callbacks are kept until the closing fade is over,
 * when the object is detached and the end of the scene reported.
 */
#include "game/interface/dialogs/int_dialog_character.h"

#include <fmt/format.h>

#include <utility>

#include "engine/platform/display.h"
#include "game/hubs.h"
#include "game/interface/dialogs/dialog_parts.h"
#include "game/interface/framework/fades.h"
#include "game/interface/framework/fitting.h"
#include "game/toolkit/scene_helpers.h"

namespace sb {
namespace {

constexpr char kText[] = "txt_int_dialog_character";
constexpr char kTextHolder[] = "obj_int_dialog_character";
constexpr char kContinueLabel[] = "txt_int_dialog_character_continue";
constexpr char kContinueFocus[] = "txt_int_dialog_character_continue_focus";
constexpr char kSkipButton[] = "obj_int_dialog_character_skip";
constexpr char kAvatarSlot[] = "obj_int_dialog_character_avatar";
constexpr char kChangeBeginEvent[] = "change_begin";
constexpr char kChangeProcEvent[] = "change_proc";
constexpr float kTextHeight = 100;
// With a change time of 0.8 this is 0.4 seconds: the old phrase or avatar fades out in the first
// half, the new one appears in the second.
constexpr float kHalfChangeTime = IntDialogCharacterImpl::CHANGE_ANIM_TIME / 2;

}  // namespace

void IntDialogCharacterImpl::Init() {
  // A press on the panel continues with false as the answer.
  scene[kClickArea].On(Event::kPress, [this] { Base<IntDialogCharacter>().ContinueClick(false); });
  BindButton(kSkipButton, {.press = [this] { Base<IntDialogCharacter>().SkipClick(); },
                           .focus = {"txt_int_dialog_character_skip_focus",
                                     "spr_int_dialog_character_skip_button_focus"}});
  // Only the focus look of buttons 1 to 3 is bound here, not a press. They start clear and without
  // input.
  for (int choice = 1; choice <= kChoiceCount; ++choice) {
    const std::string button = "spr_int_dialog_character_choise_" + std::to_string(choice);
    BindButton(button, {.focus = {button + "_focus"}});
    scene[button].SetAlpha(0).SetInput(false);
  }
}

void IntDialogCharacterImpl::WideScreenUpdate() { scene[kSkipButton].SetX(SKIP_POS_X + WideMargin()); }

void IntDialogCharacterImpl::ShowAnim(const std::string& event_id) {
  UpdateContinueLabel();
  FadeIn(BaseRoot(), SHOW_ANIM_TIME, Ease::kInOut, End(event_id));
}

void IntDialogCharacterImpl::HideAnim(const std::string& event_id) {
  FadeOut(BaseRoot(), SHOW_ANIM_TIME, Ease::kInOut, End(event_id));
}

void IntDialogCharacterImpl::ChangeBeginAnim(const std::string& event_id) {
  // The wording is compared, not the ids, so two ids with the same string count as one phrase and
  // do not blink. The zero timer still sends the end event, which Change needs to go on to its
  // second half.
  if (engine.strings.Get(scene[kText].Text()) == engine.strings.Get(common_impl.answer_text)) {
    ld.StartTimer(0, End(event_id));
  } else {
    FadeOn(scene[kTextHolder], 0, kHalfChangeTime, Ease::kIn, End(event_id));
  }
}

void IntDialogCharacterImpl::ChangeProcAnim(const std::string& event_id) {
  UpdateContinueLabel();
  FadeOn(scene[kTextHolder], 1, kHalfChangeTime, Ease::kOut, End(event_id));
}

void IntDialogCharacterImpl::ShowAvatar(const std::string& character, bool show_or_hide, bool fast) {
  const Obj avatar = scene["spr_int_dialog_character_" + character];
  if (!avatar.Exists()) {
    engine.log.Error(fmt::format(
        "Error in int_dialog_character_impl.ShowAvatar: Unexisted character {0}  \nParams: {0} {1} {2}",
        character, show_or_hide, fast));
    return;
  }
  // An avatar already in the slot is not attached again. One that fades out stays attached until
  // ClearAvatar.
  if (show_or_hide && avatar.Parent() != kAvatarSlot) avatar.AttachTo(kAvatarSlot);
  if (show_or_hide) avatar.SetVisible(true);

  if (fast) {
    // The running fade is stopped first, or it would go on to overwrite the alpha set here.
    avatar.StopAnimation(Prop::kAlpha).SetAlpha(show_or_hide ? 1 : 0);
  } else if (show_or_hide) {
    // It waits for the avatar before it to fade.
    avatar.Animate(
        Prop::kAlpha,
        {{0, Ease::kLinear, 0}, {kHalfChangeTime, Ease::kLinear, 0}, {CHANGE_ANIM_TIME, Ease::kLinear, 1}});
  } else {
    FadeOut(avatar, kHalfChangeTime, Ease::kLinear);
  }
}

// Alpha goes back to 1 after the detach, so that an avatar hidden by a fade does not stay clear
// when it is next used.
void IntDialogCharacterImpl::ClearAvatar() {
  for (const std::string& avatar : scene[kAvatarSlot].Children()) {
    scene[avatar].Detach().StopAnimation(Prop::kAlpha).SetAlpha(1);
  }
}

// The label and its focus copy must carry the same text, as one is faded over the other. The
// button is then fitted to the new caption, whose width differs between the two texts.
void IntDialogCharacterImpl::UpdateContinueLabel() {
  const std::string text_id = common_impl.continue_visible ? "str_int_dialog_character_continue"
                                                           : "str_int_dialog_character_choise_question";
  scene[kContinueFocus].SetText(text_id);
  FitButtonToCaption(scene["obj_int_dialog_character_continue"], scene[kContinueLabel].SetText(text_id));
}

void IntDialogCharacterImpl::ContinueMouseEnterAnim() {
  engine.SetCursor(CURSOR_HAND);
  FadeOn(scene[kContinueFocus], 1, CONTINUE_MOUSE_OVER_ANIM_TIME, Ease::kOut);
}

void IntDialogCharacterImpl::ContinueMouseLeaveAnim() {
  engine.SetCursor(CURSOR_DEFAULT);
  FadeOn(scene[kContinueFocus], 0, CONTINUE_MOUSE_OVER_ANIM_TIME, Ease::kIn);
}

void IntDialogCharacterImpl::SetFrameSize(const std::string& frame, Vec2 size) {
  interface.FrameGridSet(frame, {size, {GRID_CORNER_W, GRID_CORNER_H}, {GRID_MID_W, GRID_MID_H}});
}

void IntDialogCharacter::Init(float layer) {
  Mount(layer, {});
  base_size_ = scene[kText].Number(Prop::kFontSize);
  port.skip_click = false;
}

void IntDialogCharacter::Show(const std::string& object_name, Callback click_func, Callback skip_func) {
  port.ReportCutSceneStart(object_name);
  object_current_ = object_name;
  click_func_ = std::move(click_func);
  skip_func_ = std::move(skip_func);
  // The root's own rectangle keeps an early press from the room while the controls still refuse it.
  SetEnabled(Root(), true).SetInputRect(kWholeScreen);
  ShrinkToHeight(scene[kText].SetText(common_impl.answer_text), kTextHeight);
  // Registered before the animation starts, so that its end finds the controls waiting for it.
  ExpectInputAfter(kShowEvent);
  GetLook().ShowAnim(kShowEvent);
  HangBehind(scene[object_name], Name());
}

// The text id is copied at the call, so a later change of answer_text during the fade cannot alter
// this phrase. Input returns at the end of the second half, not the first.
void IntDialogCharacter::Change(std::optional<Vec2> frame_position) {
  ExpectInputAfter(kChangeProcEvent);
  ExpectEnd(kChangeBeginEvent, [this, text_id = common_impl.answer_text, frame_position] {
    LayOut(text_id, frame_position);
    GetLook().ChangeProcAnim(kChangeProcEvent);
  });
  GetLook().ChangeBeginAnim(kChangeBeginEvent);
}

void IntDialogCharacter::Hide() {
  // object_current_ is cleared only in OnHidden, since the object stays on screen through the fade
  // and is needed there for the detach and the report.
  if (!object_current_) return;
  interface.HoldHudButtonsAfterPage();
  GetLook().Root().SetInput(false);
  Root().SetInputRect(std::nullopt);
  ExpectEnd(kHideEvent, [this] { OnHidden(); });
  GetLook().HideAnim(kHideEvent);
}

void IntDialogCharacter::SkipClick() {
  Invoke(skip_func_);
  port.skip_click = true;
  common_impl.SkipClick();
}

void IntDialogCharacter::ContinueClick(bool answer) {
  Invoke(click_func_);
  common_impl.ContinueClick(answer);
}

// The order matters: the object's name is used for the detach and the report before it is reset,
// and unused pictures are released only after the detach. Dropping the callbacks also frees
// whatever they hold.
void IntDialogCharacter::OnHidden() {
  SwitchOff();
  DetachIfPresent(scene[*object_current_]);
  port.ReportCutSceneEnd(*object_current_);
  if (port.inDevices()) engine.platform.display.ReleaseUnusedPictures();
  object_current_.reset();
  click_func_ = skip_func_ = nullptr;
}

void IntDialogCharacter::LayOut(const std::string& text_id, std::optional<Vec2> frame_position) {
  const Obj text = scene[kText];
  // The size is restored before measuring, so a phrase after a long one starts from the full size
  // again.
  ShrinkToHeight(text.SetText(text_id).SetFontSize(base_size_), kTextHeight);
  if (frame_position) scene["grd_int_dialog_character"].SetPos(*frame_position);
  const GridSizing sizing{.fixed = {Look::GRID_FIXED_W, Look::GRID_FIXED_H}};
  GetLook().SetFrameSize(kName, interface.GetParamsForGrid(sizing, text.DrawSize()));
}

void IntDialogCharacter::ExpectInputAfter(const std::string& event_id) {
  const Obj controls = GetLook().Root().SetInput(false);
  ExpectEnd(event_id, [controls] { controls.SetInput(true); });
}

}  // namespace sb
