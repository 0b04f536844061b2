#pragma once

#include <optional>
#include <vector>

#include "game/context.h"
#include "game/interface/framework/widget_type.h"

namespace sb {

// One piece of a level's HUD: a widget added by its type, or one that the interface adds with an operation
// of its own.
struct HudPiece {
  enum class Kind {
    kWidget,
    kPinButton,        // The inventory's pin button, inside the bar.
    kInputLock,        // The overlay that takes all input while locked.
    kNotifications,    // The notification panel.
    kCloseUp,          // The compound-item close-up.
    kHintDialog,       // The teleport-hint dialog.
    kPairsPanel,       // The pairs panel of hidden-object scenes.
    kTaskButton,       // The button that shows the current task.
    kTaskDialog,       // The toast that announces a task.
    kMapArrowsHidden,  // Not a widget: the map's own arrows, which the chapter does not use, are put away.
  };
  Kind kind = Kind::kWidget;
  WidgetType widget = InterfaceWidget_Custom;
  std::optional<float> layer;  // Without one, the widget's own.
};

// In the order in which they are added. The order counts: it settles ties, and some widgets hang inside
// earlier ones.
using Hud = std::vector<HudPiece>;

// A piece for a widget added by its type, and one that the interface adds with an operation of its own.
HudPiece HudWidget(WidgetType widget, std::optional<float> layer = {});
HudPiece HudPart(HudPiece::Kind kind, std::optional<float> layer = {});

// Appends the black bar, the dialogs, the window stack and the tutorial box, as every playing level has them.
void AddStoryDialogs(Hud& hud);

// The layers in which the story chapters' HUDs differ.
struct StoryHudLayers {
  float btn_menu = 8;
  float btn_hint = 13;
  float btn_skip = 14;
  float complex_inv = 8;
  bool hide_map_arrows = true;
};

// The HUD of a story chapter: its buttons, bar and panels, every dialog, the map and the task button.
Hud StoryChapterHud(const StoryHudLayers& layers = {});

// Adds the pieces in order.
void AddHud(const Context& level, const Hud& hud);

}  // namespace sb
