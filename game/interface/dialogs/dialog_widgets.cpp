/*
 * Enters the dialog widgets' types in the registry that the caller passes. Callers need only the
 * small header and not those of the widgets, which are included here.
 */
#include "game/interface/dialogs/dialog_widgets.h"

#include "game/interface/dialogs/int_blackbartext.h"
#include "game/interface/dialogs/int_dialog.h"
#include "game/interface/dialogs/int_dialog_character.h"
#include "game/interface/dialogs/int_dialog_hint.h"
#include "game/interface/dialogs/int_dialog_story.h"
#include "game/interface/dialogs/int_dialog_task.h"
#include "game/interface/dialogs/int_dialog_video.h"
#include "game/interface/dialogs/int_strategy_guide.h"
#include "game/interface/dialogs/int_tutorial.h"

namespace sb {

void RegisterDialogWidgets(ModuleRegistry& registry) {
  RegisterWidget<IntBlackbartext>(registry);
  RegisterWidget<IntDialog>(registry);
  RegisterWidget<IntDialogCharacter>(registry);
  RegisterWidget<IntDialogHint>(registry);
  RegisterWidget<IntDialogStory>(registry);
  // This one is registered like the others although DialogFacade has no calls for it; TaskToast
  // describes what the key tasks need of it.
  RegisterWidget<IntDialogTask>(registry);
  RegisterWidget<IntDialogVideo>(registry);
  RegisterWidget<IntStrategyGuide>(registry);
  RegisterWidget<IntTutorial>(registry);
}

}  // namespace sb
