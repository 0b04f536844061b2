/*
 * Checks a published name against the naming convention and a fixed list of exceptions, and logs
 * the ones that fit neither.
 */
#include "game/core/name_guard.h"

#include <algorithm>
#include <string>

#include "engine/base/log.h"
#include "game/core/names.h"

namespace sb {
namespace {

// clang-format off
constexpr std::string_view kAllowedNames[] = {
    "GetCurrentRoom", "SoundEnv", "SoundEnvHide", "SoundEnvInit", "SoundHoTheme", "SoundMgTheme", "SoundSfx",
    "SoundSfxGame", "SoundSfxStop", "SoundTheme", "SoundVid", "SoundVoice", "SoundIsPlaying", "SoundSfxTick",
    "SoundSfxPause", "botcontroller_impl", "cheater", "cmn", "common_impl", "ld_impl", "int", "interface",
    "interface_impl", "ld", "menu", "prg", "rm_credits", "rm_intro", "rm_menu", "rm_moregames", "room",
    "room_impl", "subroom", "subroom_impl", "level", "levelext", "levelscr", "levelsgm", "levelexp", "game",
    "level_inv", "levelext_inv", "levelscr_inv", "parent_inv", "relations_inv", "skip_trigger",
    "botcontroller", "cheater_ios", "port_energy_panel", "port_coins_panel", "port_loading", "port_shop", "port_tutorial",
    "port_dialog", "port_common"};
// clang-format on

}  // namespace

void GuardPublishedName(Log& log, std::string_view name) {
  // The beginning is tested first, then the whole name against the list, both with case.
  // "rm_busstop1" passes by its beginning and "cmn" by the list, while "level2" is logged, since
  // an entry such as "level" does not cover longer names.
  if (CheckRmMgZz(name) || std::ranges::find(kAllowedNames, name) != std::end(kAllowedNames)) return;
  log.Trace("Error: Use local: " + std::string(name));
}

}  // namespace sb
