/*
 * Answers from the live game: the progress and hint tables, the scene tree, and the room, zone or
 * close-up now open. The survey itself keeps only the steps passed over and the count of bot steps
 * spent in a row on one step, and both last as long as the run. Places are plain object names
 * throughout, so the place where the bot stands can be compared directly with the one a step
 * needs.
 */
#include "game/devtools/bot/bot_survey.h"

#include <algorithm>
#include <array>

#include "game/devtools/bot/bot_run.h"
#include "game/hubs.h"
#include "game/places/inventory_module.h"

namespace sb {
namespace {

constexpr char kCreditsRoom[] = "rm_credits";
constexpr std::array kGateKinds = {"gzz", "grm", "gho", "gmg"};

// "gzz_mainstreet1_draingrating1" in "rm_mainstreet1" leads to "zz_draingrating1".
std::string PlaceBehindGate(const std::string& gate, const std::string& room) {
  const std::string gate_kind = GetObjectPrefix(gate);
  const std::string lead = gate_kind + "_" + GetObjectName(room) + "_";
  const std::string kind = gate_kind.starts_with('g') ? gate_kind.substr(1) : gate_kind;
  // A gate that does not begin with this room's lead keeps its whole name: "gzz_a_b" seen from
  // "rm_c" gives "zz_gzz_a_b".
  return kind + "_" + (gate.starts_with(lead) ? gate.substr(lead.size()) : gate);
}

}  // namespace

std::string BotSurvey::BotGetNextProgresName() {
  if (!bot.settings.in_order) {
    // The nearest step is returned even if it was passed over; that list counts only in the walk
    // below.
    if (std::string nearest = ld_impl.SmartHint_GetNearestPrg(); !nearest.empty()) return nearest;
  }
  for (const std::string& step : game.progress_names) {
    // A name without a progress entry is skipped just like a step that is done.
    if (const ProgressEntry* entry = cmn.FindEntry(step); !entry || entry->done) continue;
    if (!passed_over_.contains(step)) return step;
    common.LogTrace("BotNoHintSkips", step);
  }
  return "";
}

std::string BotSurvey::FirstOpenStep() const {
  for (const std::string& step : game.progress_names) {
    // Tutorial steps are left out, so a run can finish while some are open. Steps passed over
    // still count as open here, unlike in BotGetNextProgresName.
    if (!cmn.ActiveProgress().IsDone(step) && !step.starts_with("tutorial_")) return step;
  }
  return "";
}

bool BotSurvey::BotIsStepChainLocked(const std::string& step) {
  if (step.empty()) return false;
  if (step != repeated_step_) {
    // With a limit of 100, the first step counts from 0 and is locked on its 102nd call, a later
    // one counts from 1 and is locked on its 101st. Any other step in between starts the count
    // anew.
    repeats_ = repeated_step_.empty() ? -1 : 0;  // The first step of a run gets one try more.
    repeated_step_ = step;
  }
  return ++repeats_ > bot.settings.game_prg_repiats_count;
}

std::string BotSurvey::BotGetCurrentPlace() const {
  if (std::string close_up = interface.GetCurrentComplexInv(); !close_up.empty()) return close_up;
  return common.IsInSubRoom() ? common.GetCurrentSubRoom() : common.GetCurrentRoom();
}

bool BotSurvey::IsAtCredits() const {
  return common.GetCurrentRoom() == kCreditsRoom || room.GetCurrent() == kCreditsRoom;
}

bool BotSurvey::BotIsInPrgPlace(const std::string& step) const {
  const HintEntry* row = common_impl.FindHint(step);
  // Goes by the row alone; PlaceOf also looks at remembered inner zones and at the row's gate.
  return row && (row->zz.empty() ? row->room : row->zz) == BotGetCurrentPlace();
}

std::string BotSurvey::PlaceOf(const std::string& step, const HintEntry& row) {
  // An inner zone remembered for the step goes before what the row says. Its gate is entered in
  // the map here, because travel finds its way into a zone through that map.
  if (const auto inner = bot.memory.subzz.find(step); inner != bot.memory.subzz.end()) {
    bot.graph.BotMakeSubZzGateConnections(row.zz, inner->second);
    return inner->second;
  }
  if (!row.zz.empty()) return row.zz;
  if (row.zz_gate.empty()) return row.room;
  std::string place = PlaceBehindGate(row.zz_gate, row.room);
  bot.BotLog("BotStep: zz_to_go Remake " + step + " >> " + place);
  return place;
}

std::string BotSurvey::RoomOpenedBy(const std::string& step) const {
  const std::string word = GetObjectName(step);
  // For "opn_attic" this is "rm_attic" if the scene has it, else "ho_attic", whose existence is
  // not checked.
  return (scene["rm_" + word].Exists() ? "rm_" : "ho_") + word;
}

std::string BotSurvey::OpenMiniScene() const {
  // A scene in the current place goes before one in an open compound item.
  if (const PlaceModule* place = room.CurrentModule(); place && !place->mini_ho.empty())
    return place->mini_ho;
  const InventoryModule* items = ld.GetInventoryModule();
  return items && !interface.GetCurrentComplexInv().empty() ? items->mini_ho : "";
}

bool BotSurvey::BotIsObjInPrg(const std::string& object) const {
  return std::ranges::any_of(common_impl.hint, [&](const auto& entry) {
    return entry.second.get_obj == object || entry.second.use_place == object;
  });
}

bool BotSurvey::BotIsAnyObjDraging() const {
  // Either sign is enough: a drag known to the input, or an object hanging on the drag carrier.
  return !engine.GetInput().Dragged().empty() || !scene[kDragCarrier].Children().empty();
}

bool BotSurvey::BotIsObjDragNow(const std::string& object) const {
  return scene[object].IsInside(kDragCarrier);
}

std::vector<std::string> BotSurvey::BotToucherGetObjs() const {
  std::vector<std::string> list;
  ListTouchable(BotGetCurrentPlace(), list);
  return list;
}

void BotSurvey::ListTouchable(const std::string& root, std::vector<std::string>& list) const {
  for (const std::string& child : scene[root].Children()) {
    const bool is_gate = std::ranges::any_of(kGateKinds, [&](auto kind) { return child.starts_with(kind); });
    // Leaves out the whole branch, so nothing below a gate, the exit button or an object without
    // input is listed.
    if (!scene[child].Input() || is_gate || child == subroom.GetSubRoomExitButton()) continue;
    // An object of the walkthrough is not listed itself, but its children are still searched.
    if (scene[child].GetHandler(Event::kPress) && !BotIsObjInPrg(child)) list.push_back(child);
    ListTouchable(child, list);
  }
}

}  // namespace sb
