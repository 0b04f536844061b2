#pragma once

#include "game/context.h"
#include "game/core/players.h"
#include "game/core/progress_store.h"
#include "game/extras/replay_returns.h"
#include "game/hints/hint_pointer.h"
#include "game/hints/hint_search.h"
#include "game/hints/hint_table.h"
#include "game/interface/inventory/compound_items.h"
#include "game/places/gates.h"
#include "game/places/hidden_objects.h"
#include "game/places/mini_games.h"
#include "game/places/navigation.h"
#include "game/port/port_reports.h"
#include "game/port/typewriter.h"
#include "game/script/conversation.h"
#include "game/services/audio_ledger.h"
#include "game/services/button_style.h"
#include "game/services/dormant_modes.h"
#include "game/services/ho_completion.h"
#include "game/services/hud_handlers.h"
#include "game/services/input_locks.h"
#include "game/services/remarks.h"
#include "game/services/services_setup.h"
#include "game/services/stagecraft.h"
#include "game/services/tutorial_answers.h"

namespace sb {

// `common_impl`: the progress store, the rules of play, locks, hints, remarks and conversations.
// clang-format off
class CommonImpl : public Hub<
    NavigationImpl,
    PlayersImpl,
    ProgressStore,
    Conversation,
    Typewriter,
    PlainMenuPlay,
    AudioLedger,
    ButtonStyle,
    DormantModes,
    HoCompletion,
    HudHandlers,
    InputLocks,
    Remarks,
    ServicesSetup,
    Stagecraft,
    TutorialAnswers,
    ContentReport,
    GateShortcuts,
    HiddenObjects,
    HintPointer,
    HintSearch,
    HintTable,
    MiniGames,
    CompoundItems,
    ReplayReturns> {
  // clang-format on
 public:
  using Hub::Hub;
};

}  // namespace sb
