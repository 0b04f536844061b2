#pragma once

#include "game/context.h"
#include "game/core/cursors.h"
#include "game/core/debug_aids.h"
#include "game/core/event_queue.h"
#include "game/core/level_loader.h"
#include "game/core/menu_actions.h"
#include "game/core/menu_loader.h"
#include "game/core/players.h"
#include "game/core/screen_scale.h"
#include "game/core/startup.h"
#include "game/core/tracing.h"
#include "game/places/navigation.h"

namespace sb {

// `common`: start-up, cursors, debug aids, the event queue, level loading, and going to rooms and zones.
// clang-format off
class Common : public Hub<
    Cursors,
    DebugAids,
    EventQueue,
    LevelLoader,
    MenuActions,
    MenuLoader,
    Navigation,
    Players,
    ScreenScale,
    Startup,
    Tracing> {
  // clang-format on
 public:
  using Hub::Hub;
};

}  // namespace sb
