#pragma once

#include <string>
#include <vector>

#include "engine/math/geometry.h"
#include "game/core/game_mode.h"

// The game's own messages on `engine.bus`. The core hears every Event_ and hands it to the game services.
namespace sb {

struct Event_ButtonGuide_Click {};
struct Event_ButtonHint_Click {
  bool hint_state = false;  // The button is charged.
};
struct Event_ButtonInfo_Click {};
struct Event_ButtonReset_Click {};
struct Event_ButtonSkip_Click {
  bool skip_ready = false;
};
struct Event_ButtonLock_Click {};
struct Event_ButtonMap_Click {};
struct Event_ButtonMenu_Click {};
struct Event_FrameSubroom_Click {};
struct Event_Tutorial_Click {
  std::string button_id;
};
struct Event_HoHint_NoObjects {
  std::string param;  // "taskpanel" from the task panel.
};
struct Event_DialogHo_Show {};
struct Event_DialogHo_Hide {};
struct Event_PanelNotification_Click {
  std::string notification_type;
};

// One sparkle of a hint. `HintTargetFor` in "game/interface/panels/hint_targets.h" makes the usual one.
struct HoHintTarget {
  std::string obj_name;
  Vec2 pos;                // In the field.
  bool itempanel = false;  // The object is on a panel: the sparkle hangs on it, wherever it moves.
};
struct Command_Effect_ShowHoHint {
  std::vector<HoHintTarget> hint;
};
struct Command_Interface_UpdateGameMode {
  GameMode mode = GameMode::kCasual;      // What the interface is to behave like.
  GameMode realmode = GameMode::kCasual;  // What the player chose.
};

}  // namespace sb
