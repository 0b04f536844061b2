/*
 * Turns a remark's name into a text id, picks a numbered variant where one is asked for, and hands
 * the id to the black bar. On the way it logs a missing text and tells the cheat panel which step
 * the remark belongs to. The optional remarks look the text up first and then take the same path
 * through `ShowBbt`. The variant counters live in the profile state, not in this service.
 */
#include "game/services/remarks.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "game/core/names.h"
#include "game/core/optional_modules.h"
#include "game/hubs.h"

namespace sb {
namespace {

constexpr std::string_view kRemarkPrefix = "bbt_";
constexpr std::string_view kNeedPrefix = "need_";
constexpr int kWrongUseReplies = 4;

std::string BareId(const std::string& text) {
  return text.starts_with(kRemarkPrefix) ? text.substr(kRemarkPrefix.size()) : text;
}

// Strips the prefix before adding it, so "door" and "bbt_door" both give "bbt_door". "str_door"
// and "bbt_str_door" both give "str_door".
std::string FullId(const std::string& text) {
  const std::string bare = BareId(text);
  return bare.starts_with("str_") ? bare : std::string(kRemarkPrefix) + bare;
}

std::string Variant(const std::string& id, int number) { return id + "_" + std::to_string(number); }

// Draws until the number differs from `last`. With a count of 1 and a `last` of 1 no draw could
// differ and the loop would not end, so callers pass a count above 1. A `last` outside the drawn
// range, such as 0, rules nothing out.
int DrawAnother(Random& random, int count, int last) {
  int number = last;
  while (number == last) number = random.Int(1, count);
  return number;
}

void WarnIfMissing(Engine& engine, const std::string& text, const std::string& shown_id) {
  if (!engine.strings.Has(shown_id))
    engine.log.Trace("WARNING: not TEXT <bbt_" + BareId(text) + "> in string");
}

// A remark "need_x" tells the cheat panel that the player has found the place of the step "use_x".
void TellCheatPanel(CheatPanel& panel, const Cmn& cmn, Log& log, const std::string& text) {
  std::string step = BareId(text);
  const bool is_need = step.starts_with(kNeedPrefix);
  if (is_need) step.replace(0, kNeedPrefix.size(), "use_");
  const bool is_step = cmn.FindEntry(step) != nullptr;

  // Outside the insert mode only a "need_" remark whose "use_" step exists reaches the panel:
  // "need_key" reports "use_key". In the insert mode any remark that names a step is inserted, and
  // the first one that names none ends the mode.
  if (!panel.InsertFastExecuter) {
    if (is_need && is_step) panel.BbtPrg(step);
  } else if (is_step) {
    panel.InsertFastExecuterFunc(step);
  } else {
    log.Trace("ERROR: cheater.InsertFastExecuterFunc prg not finded -> " + step);
    panel.InsertFastExecuter = false;
  }
}

}  // namespace

void Remarks::ShowBbt(const std::string& text, int count, bool random) {
  std::string id = FullId(text);
  WarnIfMissing(engine, text, count > 1 ? Variant(id, 1) : id);
  // With texts off in the custom mode the call ends here, so the cheat panel hears nothing and the
  // stored variant does not move on.
  if (profile_state.gamemode == GameMode::kCustom && !profile_state.gamemode_custom.text) return;
  if (auto* panel = modules.Find<CheatPanel>()) TellCheatPanel(*panel, cmn, engine.log, text);

  if (count > 1) {
    int& stored = profile_state.bbt[id];
    // A number outside 1 to `count`, as after the count has shrunk, becomes 1. A random draw right
    // after that gives anything but 1.
    if (stored < 1 || stored > count) stored = 1;
    if (random) stored = DrawAnother(engine.random, count, stored);
    id = Variant(id, stored);
    // In turn, the profile holds the number to show next: with a count of 3, showing 3 stores 3 %
    // 3 + 1 = 1. At random it holds the number just shown, which the next draw must avoid.
    if (!random) stored = stored % count + 1;
  }
  interface.BBTShow(id);
}

void Remarks::ShowBbt(const std::string& text, const Speaker& speaker) {
  WarnIfMissing(engine, text, FullId(text));
  if (auto* panel = modules.Find<CheatPanel>()) TellCheatPanel(*panel, cmn, engine.log, text);
  interface.BBTHideLipSink();
  // The four fields must be filled before `BBTShow`, since the black bar takes the speaker from
  // them.
  bbt_character = speaker.character;
  bbt_voice = speaker.voice;
  bbt_voice_vid_changer = speaker.picture_to_hide;
  bbt_voice_func_end = speaker.on_end;
  interface.BBTShow(FullId(text));
}

bool Remarks::ShowBbtIfExist(const std::string& id) {
  if (!engine.strings.Has(std::string(kRemarkPrefix) + id)) return false;
  ShowBbt(id);
  return true;
}

bool Remarks::ShowBbtOpn(const std::string& room_name) {
  const bool has_prefix = room_name.find('_') != std::string::npos;
  return ShowBbtIfExist("opn_" + (has_prefix ? NamePart(room_name, 2) : room_name));
}

bool Remarks::ShowBbtAfter(const std::string& step) { return ShowBbtIfExist("after_" + step); }

void Remarks::RepeatOpeningRemarkOnResume() {
  const std::string room_name = common.GetCurrentRoom();
  const PlaceFactsBook& book = modules.Facts();
  const auto place = std::ranges::find(book, room_name, &NamedPlaceFacts::place);
  if (place == book.end() || place->facts.opening_remark_asks_for.empty()) return;
  // On a first visit the opening itself says it.
  if (!ld.CheckRequirements("opn_" + GetObjectName(room_name))) return;
  // The handler stays hooked to the room, so the flag limits it to one run. The first opening uses
  // the flag up even if the step is already done by then.
  auto pending = std::make_shared<bool>(true);
  ld.ZRMeventAdd(PlaceEvent::kOpenAfter, room_name,
                 [this, room_name, asked = place->facts.opening_remark_asks_for, pending] {
                   if (std::exchange(*pending, false) && !ld.CheckRequirements(asked)) ShowBbtOpn(room_name);
                 });
}

void Remarks::WrongApply() {
  const std::string id = "wrongapply";
  int& last = profile_state.wrongapply[id];
  // The variant is chosen here and passed as a finished id, so `ShowBbt` runs with a count of 1
  // and keeps no second counter for it.
  last = DrawAnother(engine.random, kWrongUseReplies, last);
  ShowBbt(Variant(id, last));
}

}  // namespace sb
