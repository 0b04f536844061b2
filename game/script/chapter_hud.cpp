/*
 * Describes a chapter's interface as a list of pieces, then builds it on a level. StoryChapterHud
 * puts the list together, with the layers that vary taken from StoryHudLayers, and AddHud walks it
 * in order, calling the Interface operation for each kind. The order of the entries matters as
 * well as their layers, since of two pieces on one layer the later lies over the earlier.
 */
#include "game/script/chapter_hud.h"

#include "game/hubs.h"

namespace sb {
HudPiece HudWidget(WidgetType widget, std::optional<float> layer) {
  return {.widget = widget, .layer = layer};
}

// Sets no widget, so it is for the kinds whose case in AddHud does not read one: all but kWidget.
HudPiece HudPart(HudPiece::Kind kind, std::optional<float> layer) { return {.kind = kind, .layer = layer}; }

// Appends to what the list already holds, so the place of the call decides how these lie against
// others on layer 30. StoryChapterHud has put InterfaceWidget_DialogHo there before, so these
// dialogs come over it.
void AddStoryDialogs(Hud& hud) {
  hud.insert(hud.end(), {
                            HudWidget(InterfaceWidget_BlackBarText, 1500),
                            HudWidget(InterfaceWidget_Dialog, 30),
                            HudWidget(InterfaceWidget_DialogVideo, 30),
                            HudWidget(InterfaceWidget_DialogStory, 30),
                            HudWidget(InterfaceWidget_DialogCharacter, 30),
                            HudWidget(InterfaceWidget_Window),
                            HudWidget(InterfaceWidget_Tutorial, 30),
                        });
}

Hud StoryChapterHud(const StoryHudLayers& layers) {
  using enum HudPiece::Kind;
  Hud hud = {
      HudWidget(InterfaceWidget_Pause, 1800),
      HudWidget(InterfaceWidget_BtnMenu, layers.btn_menu),
      HudWidget(InterfaceWidget_BtnHint, layers.btn_hint),
      HudWidget(InterfaceWidget_BtnSkip, layers.btn_skip),
      // The bar before the rules on their common layer: a puzzle's rules fade in over the bar, not under it.
      HudWidget(InterfaceWidget_Inventory, 9),
      HudWidget(InterfaceWidget_BtnInfo, 9),
      HudWidget(InterfaceWidget_BtnReset, 10),
      HudWidget(InterfaceWidget_TaskPanel, 9),
      HudWidget(InterfaceWidget_Effects),
      HudWidget(InterfaceWidget_DialogHo, 30),
      HudPart(kPinButton),
      HudPart(kInputLock),
      HudWidget(InterfaceWidget_FrameSubroom, 8),
      HudWidget(InterfaceWidget_ItemPanel, 9),
      HudWidget(InterfaceWidget_Popup, 17),
  };
  AddStoryDialogs(hud);
  hud.push_back(HudWidget(InterfaceWidget_Map, 16));
  // AddHud looks the arrows up when it reaches this entry and passes over an object that does not
  // exist, so the entry has to stay behind whatever creates them.
  if (layers.hide_map_arrows) hud.push_back(HudPart(kMapArrowsHidden));
  hud.insert(hud.end(), {
                            HudWidget(InterfaceWidget_BtnMap, 13),
                            HudPart(kNotifications, 10),
                            HudPart(kCloseUp, layers.complex_inv),
                            HudPart(kHintDialog, 20),
                            HudPart(kPairsPanel, 9),
                            HudPart(kTaskButton, 20),
                            HudPart(kTaskDialog, 10),
                        });
  return hud;
}

void AddHud(const Context& level, const Hud& hud) {
  Interface& interface = level.interface;
  for (const HudPiece& piece : hud) {
    // The operations that need a layer are given one by every list that has them.
    const float layer = piece.layer.value_or(0);
    // There is no default, so a kind without a case here adds nothing and says nothing.
    switch (piece.kind) {
      case HudPiece::Kind::kWidget:
        // The optional layer goes on as it is, not as `layer`: an entry without one, such as
        // InterfaceWidget_Window, must not turn into a request for layer 0. The pin button and the
        // close-up keep to the same rule.
        interface.WidgetAdd(piece.widget, piece.layer);
        break;
      case HudPiece::Kind::kPinButton:
        interface.ButtonLockAdd(piece.layer);
        break;
      case HudPiece::Kind::kInputLock:
        interface.LockAdd();
        break;
      case HudPiece::Kind::kNotifications:
        interface.PanelNotificationAdd(layer);
        break;
      case HudPiece::Kind::kCloseUp:
        interface.ComplexInvAdd(piece.layer);
        break;
      case HudPiece::Kind::kHintDialog:
        interface.DialogHintAdd(layer);
        break;
      case HudPiece::Kind::kPairsPanel:
        interface.PanelhopairAdd(layer);
        break;
      case HudPiece::Kind::kTaskButton:
        interface.ButtonTaskAdd(layer);
        break;
      case HudPiece::Kind::kTaskDialog:
        interface.DialogTaskAdd(layer);
        break;
      case HudPiece::Kind::kMapArrowsHidden:
        if (const Obj arrows = level.scene["obj_map_arrows"]; arrows.Exists())
          arrows.SetVisible(false).SetInput(false);
        break;
    }
  }
}

}  // namespace sb
