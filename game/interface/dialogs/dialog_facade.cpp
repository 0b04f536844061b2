#include "game/interface/dialogs/dialog_facade.h"

#include "game/hubs.h"
#include "game/interface/dialogs/dialog_contracts.h"

namespace sb {

void DialogFacade::BBTShow(const std::string& /*text_id*/) {}

void DialogFacade::BBTHide() {}

void DialogFacade::BBTHideLipSink() {}

void DialogFacade::DialogShow(const std::string& /*text_id*/, Vec2 /*position*/) {}

void DialogFacade::DialogHide() {}

void DialogFacade::DialogVideoShow(const std::string& /*video*/, const VideoOptions& /*options*/) {
  interface.WidgetSetInput(InterfaceWidget_Inventory, false);
}

void DialogFacade::DialogVideoHide() {
  interface.WidgetSetInput(InterfaceWidget_Inventory, true);
  DialogVideoSubtitleHide();
  ld_impl.VideoSubtitleVocStop();
}

void DialogFacade::DialogVideoSubtitleShow(const std::string& /*text_id*/) {
  engine.log.Trace("public.DialogVideoSubtitleShow");
}

void DialogFacade::DialogVideoSubtitleHide() {}

void DialogFacade::DialogCharacterShow(const PhraseRequest& request) {
  if (modules.Find("int_dialog_character")) common_impl.Show(request);
}

void DialogFacade::DialogCharacterHide() {}

void DialogFacade::DialogCharacterShowAvatar(const std::string& /*character*/, bool /*show*/, bool /*fast*/) {
}

void DialogFacade::DialogCharacterClearAvatar() {}

void DialogFacade::DialogStoryShow(const std::string& /*object*/, const std::string& /*text_id*/,
                                   const StoryOptions& /*options*/) {
  interface.WidgetSetInput(InterfaceWidget_Inventory, false);
}

void DialogFacade::DialogStoryHide() { interface.WidgetSetInput(InterfaceWidget_Inventory, true); }

void DialogFacade::DialogHintAdd(float layer) {
  interface.CustomWidgetAdd(InterfaceWidget_Dialog_Hint, "assets/interface/int_dialog_hint",
                            "int_dialog_hint", layer);
}

void DialogFacade::DialogHintShow(const std::string& /*room_name*/) {
  ld.SoundSfx("reserved/aud_click_menu");
}

void DialogFacade::DialogHintHide() {}

void DialogFacade::TutorialShow(const std::string& text_id, const TutorialOptions& options) {
  auto* box = modules.Find<TutorialBox>();
  if (box && box->IsActive() && !options.force) {
    constexpr float kRetrySeconds = 0.1f;
    TutorialHide();
    scene["tmr_int_tutorial"].StartTimer(kRetrySeconds,
                                         [this, text_id, options] { TutorialShow(text_id, options); });
    return;
  }
  auto stored = tutorial_arrows_show.extract(text_id);
  if (!box) return;
  box->Show(text_id, options.block_input, options.pos,
            options.arrows.value_or(stored ? stored.mapped() : TutorialArrows{}));
  if (options.force) box->ForceShowEnd();
}

void DialogFacade::TutorialHide(bool force) {
  auto* box = modules.Find<TutorialBox>();
  if (!box) return;
  box->Hide();
  if (force) box->ForceHideEnd();
}

bool DialogFacade::TutorialAccept() {
  auto* box = modules.Find<TutorialBox>();
  return box && box->GetTutorialActive();
}

void DialogFacade::StrategyGuideShow(std::optional<int> /*page*/) {}

bool DialogFacade::StrategyGuideClose() { return false; }

}  // namespace sb
