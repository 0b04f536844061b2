/*
 * Passes calls on to the dialog widgets and looks that the module registry finds at that moment.
 * When a lookup gives null, the widget's part of the call is dropped, while steps outside the
 * check, such as switching the inventory's input, still happen. The video and story dialogs turn
 * that input off on show and on again on hide, so each show needs its hide. The tutorial calls add
 * a retry timer and a store of arrows by text id, which serves one show.
 */
#include "game/interface/dialogs/dialog_facade.h"

#include <algorithm>

#include "game/hubs.h"
#include "game/interface/dialogs/int_blackbartext.h"
#include "game/interface/dialogs/int_dialog.h"
#include "game/interface/dialogs/int_dialog_character.h"
#include "game/interface/dialogs/int_dialog_hint.h"
#include "game/interface/dialogs/int_dialog_story.h"
#include "game/interface/dialogs/int_dialog_video.h"
#include "game/interface/dialogs/int_strategy_guide.h"
#include "game/interface/dialogs/int_tutorial.h"

namespace sb {

void DialogFacade::BBTShow(const std::string& text_id) {
  if (auto* bar = modules.Find<IntBlackbartext>()) bar->Show(text_id);
}

void DialogFacade::BBTHide() {
  if (auto* bar = modules.Find<IntBlackbartext>()) bar->Hide();
}

// The call goes to the look and not to the widget, so by itself it ends the voice and the lip
// video but does not close the bar.
void DialogFacade::BBTHideLipSink(const std::string& place) {
  if (auto* look = modules.Find<IntBlackbartextImpl>()) look->HideLipSink(place);
}

void DialogFacade::DialogShow(const std::string& text_id, std::optional<Vec2> position) {
  if (auto* dialog = modules.Find<IntDialog>()) dialog->Show(text_id, position);
}

void DialogFacade::DialogHide() {
  if (auto* dialog = modules.Find<IntDialog>()) dialog->Hide();
}

void DialogFacade::DialogAutoClose(const std::string& kind) {
  if (auto* dialog = modules.Find<IntDialog>()) dialog->AutoClose(kind);
}

bool DialogFacade::IsDialogFading() const {
  constexpr const char* kFadingObjects[] = {
      IntBlackbartextImpl::kName, IntDialog::kName,      IntDialogCharacter::kName, IntDialogHint::kName,
      IntDialogStory::kName,      IntDialogVideo::kName, IntTutorial::kName};
  // The retry timer of TutorialShow counts as a fade, because a box is waiting for its turn even
  // at a moment when nothing animates.
  return scene["tmr_int_tutorial"].Playing() || std::ranges::any_of(kFadingObjects, [&](const char* name) {
           return scene[name].Active() && scene[name].IsAnimating(Prop::kAlpha);
         });
}

void DialogFacade::DialogVideoShow(const std::string& video, const VideoOptions& options) {
  interface.WidgetSetInput(InterfaceWidget_Inventory, false);
  if (auto* dialog = modules.Find<IntDialogVideo>()) dialog->Show(video, options);
}

// The inventory takes input again before the dialog is told to hide, and also when no dialog is
// found. The subtitle and its voice are stopped first, as separate calls.
void DialogFacade::DialogVideoHide() {
  interface.WidgetSetInput(InterfaceWidget_Inventory, true);
  DialogVideoSubtitleHide();
  ld_impl.VideoSubtitleVocStop();
  if (auto* dialog = modules.Find<IntDialogVideo>()) dialog->Hide();
}

void DialogFacade::DialogVideoSubtitleShow(const std::string& text_id) {
  engine.log.Trace("public.DialogVideoSubtitleShow");
  if (auto* dialog = modules.Find<IntDialogVideo>()) dialog->ShowSubtitle(text_id);
}

void DialogFacade::DialogVideoSubtitleHide() {
  if (auto* dialog = modules.Find<IntDialogVideo>()) dialog->HideSubtitle();
}

// A dialog that is not found gives the same answer as a closed one. Test whether there is a value
// and not whether the string is empty.
std::optional<std::string> DialogFacade::GetDialogVideoActive() const {
  const auto* dialog = modules.Find<IntDialogVideo>();
  return dialog ? dialog->GetDialogVideoActive() : std::nullopt;
}

// The lookup is only a guard: the request itself goes to common_impl, not to the panel.
void DialogFacade::DialogCharacterShow(const PhraseRequest& request) {
  if (modules.Find<IntDialogCharacter>()) common_impl.Show(request);
}

void DialogFacade::DialogCharacterHide() {
  DialogCharacterClearAvatar();
  if (auto* panel = modules.Find<IntDialogCharacter>()) panel->Hide();
}

void DialogFacade::DialogCharacterShowAvatar(const std::string& character, bool show, bool fast) {
  if (auto* look = modules.Find<IntDialogCharacterImpl>()) look->ShowAvatar(character, show, fast);
}

void DialogFacade::DialogCharacterClearAvatar() {
  if (auto* look = modules.Find<IntDialogCharacterImpl>()) look->ClearAvatar();
}

void DialogFacade::DialogStoryShow(const std::string& object, const std::string& text_id,
                                   const StoryOptions& options) {
  interface.WidgetSetInput(InterfaceWidget_Inventory, false);
  if (auto* dialog = modules.Find<IntDialogStory>()) dialog->Show(text_id, object, options);
}

void DialogFacade::DialogStoryHide() {
  interface.WidgetSetInput(InterfaceWidget_Inventory, true);
  if (auto* dialog = modules.Find<IntDialogStory>()) dialog->Hide();
}

void DialogFacade::DialogHintAdd(float layer) {
  interface.CustomWidgetAdd(InterfaceWidget_Dialog_Hint, "assets/interface/int_dialog_hint",
                            IntDialogHint::kName, layer);
}

// The click sounds even if no hint dialog is found.
void DialogFacade::DialogHintShow(const std::string& room_name) {
  common.button_click_sound();
  if (auto* dialog = modules.Find<IntDialogHint>()) dialog->Show(room_name);
}

void DialogFacade::DialogHintHide() {
  if (auto* dialog = modules.Find<IntDialogHint>()) dialog->Hide();
}

void DialogFacade::TutorialShow(const std::string& text_id, const TutorialOptions& options) {
  auto* box = modules.Find<IntTutorial>();
  // An open box is told to hide, and the same request comes back every 0.1 seconds until the box
  // is inactive. A box that needs 0.35 seconds to close is still active at 0.1, 0.2 and 0.3, and
  // the new text shows at 0.4. Each try calls TutorialHide again, so hiding has to bear
  // repetition. The timer keeps copies of the text id and the options, since the caller's are gone
  // by then.
  if (box && box->IsActive() && !options.force) {
    constexpr float kRetrySeconds = 0.1f;
    TutorialHide();
    scene["tmr_int_tutorial"].StartTimer(kRetrySeconds,
                                         [this, text_id, options] { TutorialShow(text_id, options); });
    return;
  }
  // Taken out only after the retry branch, so the arrows survive the waiting. They are used up
  // here even if the options bring their own or there is no box.
  auto stored = tutorial_arrows_show.extract(text_id);
  if (!box) return;
  // Arrows in the options win, even an empty list; then come the stored ones, then none.
  box->Show(text_id, options.block_input, options.pos,
            options.arrows.value_or(stored ? stored.mapped() : TutorialArrows{}));
  if (options.force) box->ForceShowEnd();
}

void DialogFacade::TutorialHide(bool force) {
  auto* box = modules.Find<IntTutorial>();
  if (!box) return;
  box->Hide();
  // Hide has to start the closing before its end can be forced, just as Show comes before
  // ForceShowEnd.
  if (force) box->ForceHideEnd();
}

bool DialogFacade::TutorialAccept() {
  auto* box = modules.Find<IntTutorial>();
  return box && box->GetTutorialActive();
}

// The caller's page comes first, then the one saved in the profile, then the contents. With no
// argument and 7 saved, the guide opens at 7.
void DialogFacade::StrategyGuideShow(std::optional<int> page) {
  auto* reader = modules.Find<IntStrategyGuide>();
  if (reader)
    reader->Show(page.value_or(profile_state.strategy_guide_page.value_or(IntStrategyGuide::kContents)));
}

// The result lets a caller tell whether this call closed something, so the check comes before
// Hide.
bool DialogFacade::StrategyGuideClose() {
  auto* reader = modules.Find<IntStrategyGuide>();
  if (!reader || !reader->isActive()) return false;
  reader->Hide();
  return true;
}

}  // namespace sb
