/*
 * Makes the HUD's widgets and the chapter map known to the module registry, with one call for each
 * widget class.
 */
#include "game/interface/hud/hud_widgets.h"

#include "game/interface/hud/int_button_guide.h"
#include "game/interface/hud/int_button_hint.h"
#include "game/interface/hud/int_button_info.h"
#include "game/interface/hud/int_button_map.h"
#include "game/interface/hud/int_button_menu.h"
#include "game/interface/hud/int_button_reset.h"
#include "game/interface/hud/int_button_skip.h"
#include "game/interface/hud/int_button_task.h"
#include "game/interface/hud/int_loading.h"
#include "game/interface/hud/int_panel_notification.h"
#include "game/interface/hud/int_pause.h"
#include "game/interface/map/int_map.h"

namespace sb {

// The list is alphabetical, and its order says nothing about layers: a widget gets its layer when
// it is initialised. Looks such as IntButtonHintImpl have no line of their own. Being listed does
// not put a widget on the screen.
void RegisterHudWidgets(ModuleRegistry& registry) {
  RegisterWidget<IntButtonGuide>(registry);
  RegisterWidget<IntButtonHint>(registry);
  RegisterWidget<IntButtonInfo>(registry);
  RegisterWidget<IntButtonMap>(registry);
  RegisterWidget<IntButtonMenu>(registry);
  RegisterWidget<IntButtonReset>(registry);
  RegisterWidget<IntButtonSkip>(registry);
  RegisterWidget<IntButtonTask>(registry);
  RegisterWidget<IntLoading>(registry);
  RegisterWidget<IntMap>(registry);
  RegisterWidget<IntPanelNotification>(registry);
  RegisterWidget<IntPause>(registry);
}

}  // namespace sb
