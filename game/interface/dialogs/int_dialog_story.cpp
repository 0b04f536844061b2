/*
 * Tells a story as pages of text over a scene object supplied by the caller. Each Show fades the
 * old text out, sets the new one while it is clear, and fades it in. When the object is the one
 * already on show, nothing else moves; a different one replaces it and goes through the opening of
 * CutSceneDialog. Continue and skip only run the caller's functions, so turning the page or
 * closing is done by the caller.
 */
#include "game/interface/dialogs/int_dialog_story.h"

#include "engine/platform/display.h"
#include "game/hubs.h"
#include "game/interface/dialogs/dialog_parts.h"
#include "game/interface/framework/fades.h"
#include "game/interface/framework/fitting.h"
#include "game/interface/part_names.h"
#include "game/toolkit/scene_helpers.h"

namespace sb {
namespace {

constexpr char kText[] = "txt_int_dialog_story";
constexpr char kChangeBeginEvent[] = "change_begin";
constexpr char kChangeProcEvent[] = "change_proc";
constexpr float kTextHeight = 112;

}  // namespace

void IntDialogStoryImpl::Init() {
  CutSceneLook::Init();
  CONTINUE_POS_X = scene[kStoryContinueButton].X();
  text_size_ = scene[kText].Number(Prop::kFontSize);
  const Callback next_page = [this] { Base<IntDialogStory>().ContinueClick(); };
  scene["obj_int_dialog_story_input"].On(Event::kPress, next_page);
  BindButton(kStoryContinueButton, {.press = next_page, .focus = {"spr_int_dialog_story_continue_focus"}});
}

void IntDialogStoryImpl::WideScreenUpdate() {
  CutSceneLook::WideScreenUpdate();
  // Counted from the stored position, so repeated display changes do not add up: with 400 in the
  // scene and a margin of 100 it is 500 each time.
  scene[kStoryContinueButton].SetX(CONTINUE_POS_X + WideMargin());
}

void IntDialogStoryImpl::ChangeBeginAnim(const std::string& event_id) {
  FadeOn(scene[kText], 0, CHANGE_ANIM_TIME / 2, Ease::kIn, End(event_id));
}

void IntDialogStoryImpl::ChangeProcAnim(const std::string& event_id) {
  FadeOn(scene[kText], 1, CHANGE_ANIM_TIME / 2, Ease::kOut, End(event_id));
}

void IntDialogStoryImpl::SetText(const std::string& text_id) {
  ShrinkToHeight(scene[kText].SetFontSize(text_size_).SetText(text_id), kTextHeight);
}

void IntDialogStory::Show(const std::string& text_id, const std::string& object_name,
                          const StoryOptions& options) {
  // Registered before the fade out starts. Each half takes 0.15 seconds.
  ExpectEnd(kChangeBeginEvent, [this, text_id] {
    GetLook().SetText(text_id);
    GetLook().ChangeProcAnim(kChangeProcEvent);
  });
  GetLook().ChangeBeginAnim(kChangeBeginEvent);
  click_func_ = options.click_func;
  skip_func_ = options.skip_func;
  port.ReportCutSceneStart(object_name);
  // A page turn ends here, after the callbacks have been replaced, so each page can bring its own.
  if (object_current_ == object_name) return;

  if (object_current_) DetachIfPresent(scene[*object_current_]);
  // The button refuses presses until the opening is done, so a page cannot be skipped before it is
  // seen.
  const Obj button = scene[kStoryContinueButton].SetInput(false);
  FitButtonToCaption(button, Part("txt", "continue"));
  Open(object_name, options.skip_delay, [button] { button.SetInput(true); });
}

void IntDialogStory::Hide() {
  if (!object_current_) return;
  scene[kStoryContinueButton].SetInput(false);
  // The continue function is dropped only once the closing has ended.
  Close([this] {
    click_func_ = nullptr;
    if (port.inDevices()) engine.platform.display.ReleaseUnusedPictures();
  });
}

void IntDialogStory::SkipClick() {
  Invoke(skip_func_);
  port.skip_click = true;
}

}  // namespace sb
