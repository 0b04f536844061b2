/*
 * Holds the cursors, debug keys and option captions as tables and applies them to the engine in
 * one pass. The debug jumps come from two sources, the table here and the facts of the places, and
 * both go through the same comparison with the game's ready level. That level comes from the
 * project version, except in an editor build, which gets the highest one.
 */
#include "game/services/services_setup.h"

#include <cctype>

#include "game/hubs.h"

namespace sb {
namespace {

// The platform's own cursors, shown where pictures cannot be.
enum SystemCursor { kNoCursor = 0, kArrow = 2, kHand = 4, kNotAllowed = 8, kMove = 10 };

struct CursorRow {
  const char* name;
  // Null for the cursor that has no picture; `Init` then passes an empty path along with the
  // fallback.
  const char* picture;
  SystemCursor fallback;
};

// In the order of `CursorKind`.
constexpr CursorRow kCursors[] = {
    {"CURSOR_NULL", nullptr, kNoCursor},
    {"CURSOR_DEFAULT", "cursor", kArrow},
    {"CURSOR_LOUPE", "cursor_loupe", kMove},
    {"CURSOR_GET", "cursor_get", kHand},
    {"CURSOR_HAND", "cursor_hand", kHand},
    {"CURSOR_USE", "cursor_use", kHand},
    {"CURSOR_DOWN", "cursor_down", kMove},
    {"CURSOR_UP", "cursor_up", kMove},
    {"CURSOR_LEFT", "cursor_left", kMove},
    {"CURSOR_RIGHT", "cursor_right", kMove},
    {"CURSOR_LOCK", "cursor_lock", kNotAllowed},
    {"CURSOR_TALK", "cursor_talk", kHand},
    {"CURSOR_HELPER1", "cursor_helper1_use", kHand},
    {"CURSOR_HELPER1_DRAG", "cursor_helper1_drag_static", kArrow},
    {"CURSOR_HELPER1_HOWER", "cursor_helper1_drag_hover", kHand},
    {"CURSOR_HELPER2", "cursor_helper2_use", kHand},
    {"CURSOR_HELPER2_DRAG", "cursor_helper2_drag_static", kArrow},
    {"CURSOR_HELPER2_HOWER", "cursor_helper2_drag_hover", kHand},
};
// The rows are matched to `CursorKind` by position alone. This catches a missing or an extra row,
// but not two rows in the wrong order, and it relies on CURSOR_HELPER2_HOWER staying the last
// value.
static_assert(std::size(kCursors) == CURSOR_HELPER2_HOWER + 1);

// Ready levels are compared as plain numbers. A version before release gives at most 10, so 100
// lies above every chapter, and the editor's 101 is out of reach even for a released game.
constexpr int kReleased = 100;
constexpr int kEditorOnly = kReleased + 1;

struct DebugKeyRow {
  int key;
  int ready_level;  // How finished the game must be; an editor build has every key.
  const char* level;
  const char* step;
  const char* room;
};

// The jumps that no place states beside its name: a new game, the bonus chapter, and the editor's jumps into
// the middle of a chapter. The first place of a chapter states its own.
constexpr DebugKeyRow kDebugKeys[] = {
    {1, 0, "level", "", ""},
    {kBonusChapterJump, 4, "levelext", "opn_entrypointext", "rm_entrypointext"},
    {7, kEditorOnly, "level", "use_lubricant", "rm_mayusapartment3"},
    {8, kEditorOnly, "level", "win_kioskdoor2", "rm_townpark2"},
};

constexpr const char* kOptionsLabels[] = {
    "mus_header",  "sfx_header",  "env_header",  "voc_header",    "gamma_header", "voc_percent",
    "env_percent", "sfx_percent", "mus_percent", "gamma_percent", "sound",        "graphics",
    "other",       "fullscreen",  "widescreen",  "cursor",        "perfmode",
};

// Before release, version 0.N has chapter N + 1 ready.
int ReadyLevel(const std::string& version) {
  // Each digit is an entry of its own, so both parts of the version must be single digits. "0.3"
  // gives 0 and 3 and so level 4, while "1.0" gives `kReleased`.
  std::vector<int> digits;
  // `std::isdigit` is undefined for negative values, which a plain char can hold; hence the
  // unsigned type.
  for (const unsigned char letter : version) {
    if (std::isdigit(letter)) digits.push_back(letter - '0');
  }
  // Pads with zeros, so that both entries exist even for an empty version, which then counts as
  // 0.0 with level 1. Further digits are dropped.
  digits.resize(2);
  return digits[0] >= 1 ? kReleased : digits[1] + 1;
}

void StyleOptionsDialog(Scene& scene, bool editor_build) {
  const auto set = [&](const std::string& name, const Properties& properties) {
    // A widget that the scene lacks is passed over, so the list of labels may name more than a
    // dialog has.
    if (scene[name].Exists()) scene[name].Set(properties);
  };
  const auto tint = [&](const std::string& name, Color color) {
    set(name, {{Prop::kColorR, color.r}, {Prop::kColorG, color.g}, {Prop::kColorB, color.b}});
  };
  if (editor_build) set("txt_dialog_options_info", {{Prop::kVisible, true}});
  set("spr_dialog_options_button_credits", {{Prop::kVisible, true}});
  tint("txt_dialog_options_button_credits", {0.5f, 0.5f, 0.5f});
  for (const char* label : kOptionsLabels) {
    const std::string name = std::string("txt_dialog_options_") + label;
    set(name, {{Prop::kFont, kCaptionFont}});
    // Uses the same colour as a button without the pointer on it, so the captions follow any
    // change to the button style.
    tint(name, ButtonStyle::ButtonTextColorLeave());
  }
}

}  // namespace

void ServicesSetup::Init() {
  engine.log.Trace("common_impl.Init()");
  for (const CursorRow& row : kCursors) {
    common.CursorLoad(row.name, row.picture ? std::string("assets/interface/cursors/") + row.picture : "",
                      row.fallback);
  }

  const bool editor_build = engine.config.IsEditorBuild();
  const int ready_level = editor_build ? kEditorOnly : ReadyLevel(engine.config.ProjectVersion());
  for (const DebugKeyRow& row : kDebugKeys) {
    // Version 0.3 has level 4 and gets the new game and the bonus chapter, but not the rows that
    // need 101.
    if (ready_level >= row.ready_level) common.SetCheaterKeyF(row.key, row.level, row.step, row.room);
  }
  // The jump's room is the place that states it, so the facts give only the key, level and step. A
  // place without a jump is skipped.
  for (const NamedPlaceFacts& place : modules.Facts()) {
    const std::optional<PlaceFacts::DebugJump>& jump = place.facts.debug_jump;
    if (jump && ready_level >= jump->ready_level)
      common.SetCheaterKeyF(jump->key, jump->level, jump->step, place.place);
  }

  StyleOptionsDialog(scene, editor_build);
  profile_state.investigation = 1;
}

}  // namespace sb
