#pragma once

#include "game/context.h"
#include "game/hints/smart_hint.h"
#include "game/places/gates.h"
#include "game/places/item_use.h"
#include "game/places/name_strings.h"
#include "game/places/object_copies.h"
#include "game/places/place_relations.h"
#include "game/places/requirements.h"
#include "game/toolkit/ambience.h"
#include "game/toolkit/anim/anim.h"
#include "game/toolkit/cursor_choice.h"
#include "game/toolkit/flashbacks.h"
#include "game/toolkit/looping_videos.h"
#include "game/toolkit/marked_tasks.h"
#include "game/toolkit/music.h"
#include "game/toolkit/notes.h"
#include "game/toolkit/object_tools.h"
#include "game/toolkit/picture_variants.h"
#include "game/toolkit/place_hooks.h"
#include "game/toolkit/sound_effects.h"
#include "game/toolkit/sparkles.h"
#include "game/toolkit/sub_tables.h"
#include "game/toolkit/subtitles.h"
#include "game/toolkit/timers.h"
#include "game/toolkit/widget_groups.h"
#include "game/toolkit/zone_puzzles.h"

namespace sb {

// `ld_impl`: the level-design toolkit and the questions that scripts ask about the walkthrough.
// clang-format off
class LdImpl : public Hub<
    Gates,
    ItemUse,
    NameStrings,
    ObjectCopies,
    PlaceRelations,
    Requirements,
    SmartHint,
    Animations,
    Ambience,
    CursorChoice,
    Flashbacks,
    LoopingVideos,
    MarkedTasks,
    Music,
    Notes,
    ObjectTools,
    PictureVariants,
    PlaceHooks,
    SoundEffects,
    Sparkles,
    SubTables,
    VideoSubtitles,
    Timers,
    WidgetGroups,
    ZonePuzzles> {
  // clang-format on
 public:
  using Hub::Hub;
};

}  // namespace sb
