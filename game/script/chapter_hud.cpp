#include "game/script/chapter_hud.h"

#include "game/hubs.h"

namespace sb {
namespace {

HudPiece Widget(WidgetType widget, std::optional<float> layer = {}) {
  return {.widget = widget, .layer = layer};
}
HudPiece Piece(HudPiece::Kind kind, std::optional<float> layer = {}) {
  return {.kind = kind, .layer = layer};
}

}  // namespace

Hud StoryChapterHud(const StoryHudLayers& layers) {
  using enum HudPiece::Kind;
  Hud hud = {
      Widget(InterfaceWidget_Pause, 1800),
      Widget(InterfaceWidget_BtnMenu, layers.btn_menu),
      Widget(InterfaceWidget_BtnHint, layers.btn_hint),
      Widget(InterfaceWidget_BtnSkip, layers.btn_skip),
      Widget(InterfaceWidget_BtnInfo, 9),
      Widget(InterfaceWidget_BtnReset, 10),
      Widget(InterfaceWidget_Inventory, 9),
      Widget(InterfaceWidget_TaskPanel, 9),
      Widget(InterfaceWidget_Effects),
      Widget(InterfaceWidget_DialogHo, 30),
      Piece(kPinButton),
      Piece(kInputLock),
      Widget(InterfaceWidget_FrameSubroom, 8),
      Widget(InterfaceWidget_ItemPanel, 9),
      Widget(InterfaceWidget_Popup, 17),
      Widget(InterfaceWidget_BlackBarText, 1500),
      Widget(InterfaceWidget_Dialog, 30),
      Widget(InterfaceWidget_DialogVideo, 30),
      Widget(InterfaceWidget_DialogStory, 30),
      Widget(InterfaceWidget_DialogCharacter, 30),
      Widget(InterfaceWidget_Window),
      Widget(InterfaceWidget_Tutorial, 30),
      Widget(InterfaceWidget_Map, 16),
  };
  if (layers.hide_map_arrows) hud.push_back(Piece(kMapArrowsHidden));
  hud.insert(hud.end(), {
                            Widget(InterfaceWidget_BtnMap, 13),
                            Piece(kNotifications, 10),
                            Piece(kCloseUp, layers.complex_inv),
                            Piece(kHintDialog, 20),
                            Piece(kPairsPanel, 9),
                            Piece(kTaskButton, 20),
                            Piece(kTaskDialog, 10),
                        });
  return hud;
}

void AddHud(const Context& level, const Hud& hud) {
  Interface& interface = level.interface;
  for (const HudPiece& piece : hud) {
    // The operations that need a layer are given one by every list that has them.
    const float layer = piece.layer.value_or(0);
    switch (piece.kind) {
      case HudPiece::Kind::kWidget:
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
