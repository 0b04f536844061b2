/*
 * Fits the shared morphing-object hunt to the secret game: a table describes its rooms and quests,
 * and overrides add what the table cannot express. Those are the choice between two final objects,
 * the HUD, the restored clock, the record of a win and the calls to the panel. Each panel call
 * finds the module afresh and tolerates its absence.
 */
#include "levels/levelsgm/rm_mastersgm/master_sgm.h"

#include <utility>

#include "game/extras/int_panelsgm.h"
#include "game/hubs.h"

namespace sb {
namespace {

constexpr char kWin[] = "winsgm";
constexpr char kLast[] = "last";
constexpr char kLastAlt[] = "lastalt";
constexpr float kLeastSide = 100;

// The function-local static is filled on first use, which also lets the static queries work before
// a MasterSgm exists. The initializers must stay in the order of the fields in Names. No quest
// gives a candidate count, so Placed() equals the number of finds, 20 for "5perroom".
const MorphHunt::Names& SecretGameNames() {
  static const MorphHunt::Names names = {
      .module = MasterSgm::kName,
      .suffix = "sgm",
      .type = ProgressType::kSgm,
      .level = ChapterOf(ProgressType::kSgm),
      .start_room = MasterSgm::kStartRoom,
      .rooms = {"rm_entrypointsgm", "rm_outsideentrancesgm", "rm_mayorsofficesgm", "rm_townparksgm"},
      .win = kWin,
      .quests = {{"1perroom", 4, "2perroom"},
                 {"2perroom", 8, "3perroom"},
                 {"3perroom", 12, "4perroom"},
                 {"4perroom", 16, "5perroom"},
                 {"5perroom", 20, kLast},
                 {kLast, 1, kWin},
                 {kLastAlt, 1, kWin}},
      .find_sound = "reserved/aud_get_collectibles",
      .least_side = kLeastSide,
  };
  return names;
}

}  // namespace

MasterSgm::MasterSgm(const Context& context) : MorphHunt(context, SecretGameNames()) {}

std::vector<std::string> MasterSgm::Steps() { return StepsOf(SecretGameNames()); }

bool MasterSgm::IsHuntRoom(const std::string& room_name) {
  const auto& rooms = SecretGameNames().rooms;
  return std::ranges::find(rooms, room_name) != rooms.end();
}

// Both final quests show on the panel as "last", whichever object was woken.
std::string MasterSgm::PanelQuest(const std::string& quest) const {
  return quest == kLastAlt ? kLast : quest;
}

// Handles the start of "last" and leaves the rest to the base class. Closing the step of the
// object not chosen leaves a single find, hence the answer of 1.
int MasterSgm::WakeQuest(const Quest& quest, bool starting) {
  if (!starting || quest.key != kLast) return MorphHunt::WakeQuest(quest, starting);
  // The final object is never in the room where the player stands.
  const auto last = common_impl.hint.find(Step(std::string(kLast) + "1"));
  // Without a hint entry the room is unknown and counts as elsewhere, so "last1" is the one that
  // wakes.
  const bool here = last != common_impl.hint.end() && last->second.room == GetCurrentRoom();
  cmn.SetEventDone(Step(std::string(here ? kLast : kLastAlt) + "1"));
  MorphActivate(std::string(here ? kLastAlt : kLast) + "1");
  return 1;
}

void MasterSgm::ShowHud() {
  ld.SoundTheme(nullptr);
  interface.WidgetSetVisible(InterfaceWidget_BtnHint, true);
  interface.WidgetSetVisible(InterfaceWidget_Panelsgm, true);
}

void MasterSgm::RestoreTimer(float time) {
  auto* panel = modules.Find<IntPanelsgm>();
  if (!panel) return;
  // Times from the cap upwards are all held at the cap; a smaller time runs on from where it was
  // saved.
  if (time >= IntPanelsgm::kTimeCap) {
    panel->HoldTimer(IntPanelsgm::kTimeCap);
  } else {
    panel->StartTimer(time);
  }
}

void MasterSgm::RecordWin(Progress& run) {
  // The flag goes to the kScr record, not to the run that is passed in.
  profile_state.Of(ProgressType::kScr).common.extra.Set("ShowTime", true);
  for (const std::string& step : game.progress_names) {
    // The prefix limits the reset to finds, so answered tutorials stay done.
    if (step.starts_with("get_")) run.steps[step].done = false;
  }
}

bool MasterSgm::HasPanel() const { return modules.Find<IntPanelsgm>() != nullptr; }

void MasterSgm::PanelEnable() {
  if (auto* panel = modules.Find<IntPanelsgm>()) panel->Enabled(true);
}

void MasterSgm::PanelQuestShown(const std::optional<std::string>& quest, const std::string& counter) {
  if (auto* panel = modules.Find<IntPanelsgm>()) panel->SetCurQuest(quest, counter);
}

void MasterSgm::PanelGray(bool gray) {
  if (auto* panel = modules.Find<IntPanelsgm>()) panel->SetCurQuestGray(gray);
}

void MasterSgm::PanelLookFor(const std::vector<std::string>& pictures) {
  if (auto* panel = modules.Find<IntPanelsgm>()) panel->SetLookFor(pictures);
}

void MasterSgm::PanelBar(int step) {
  if (auto* panel = modules.Find<IntPanelsgm>()) panel->SetPrgBar(step);
}

// The callback is passed on to the panel; with no panel it does not run.
void MasterSgm::PanelAdvance(Callback on_end) {
  if (auto* panel = modules.Find<IntPanelsgm>()) panel->AnimPrgBar(std::move(on_end));
}

float MasterSgm::PanelTime() {
  auto* panel = modules.Find<IntPanelsgm>();
  return panel ? panel->GetTime() : 0;
}

void MasterSgm::PanelClose() {
  if (auto* panel = modules.Find<IntPanelsgm>()) panel->MouseDownClose();
}

}  // namespace sb
