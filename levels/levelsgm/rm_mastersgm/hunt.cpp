/*
 * Supplies the shared morphing-object hunt with the secret game's data and hooks. The table of
 * names and quests goes to the base class through the constructor; the overrides then choose the
 * final object, restore the clock, record the win and drive the panel. The panel is looked up
 * again at each call, so no pointer to it is kept, and the panel hooks do nothing while it is
 * absent.
 */
#include "levels/levelsgm/rm_mastersgm/hunt.h"

#include "game/extras/int_panelsgm.h"
#include "game/hubs.h"
#include "levels/levelsgm/secret_game_level.h"

namespace sb {
namespace {

constexpr char kWin[] = "winsgm";
constexpr char kLast[] = "last";
constexpr char kLastAlt[] = "lastalt";
constexpr float kLeastSide = 100;

// Built once, on the first call, and used by the constructor and the static queries alike, so they
// agree on rooms and quests. The third value of a quest names its successor, and both final quests
// lead to the win marker. The finds add up to 4 + 8 + 12 + 16 + 20 + 1 + 1 = 62.
const MorphHunt::Names& SecretGameNames() {
  static const MorphHunt::Names names = {
      .module = Hunt::kName,
      .suffix = "sgm",
      .type = ProgressType::kSgm,
      .level = ChapterOf(ProgressType::kSgm),
      .start_room = Hunt::kStartRoom,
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

Hunt::Hunt(const Context& context) : MorphHunt(context, SecretGameNames()) {}

std::vector<std::string> Hunt::Steps() { return StepsOf(SecretGameNames()); }

bool Hunt::IsHuntRoom(const std::string& room_name) {
  const auto& rooms = SecretGameNames().rooms;
  return std::ranges::find(rooms, room_name) != rooms.end();
}

std::string Hunt::PanelQuest(const std::string& quest) const { return quest == kLastAlt ? kLast : quest; }

// Only the start of "last" is decided here; a restore and the other quests take the shared path.
int Hunt::WakeQuest(const Quest& quest, bool starting) {
  if (!starting || quest.key != kLast) return MorphHunt::WakeQuest(quest, starting);
  // The final object is never in the room where the player stands.
  const auto last = common_impl.hint.find(Step(std::string(kLast) + "1"));
  const bool here = last != common_impl.hint.end() && last->second.room == GetCurrentRoom();
  // The object not chosen is marked done, so one is left to find. If the hint places
  // "get_last1sgm" in the player's room, that step is closed and "lastalt1" wakes; with another
  // room, or no hint entry, "last1" wakes.
  cmn.SetEventDone(Step(std::string(here ? kLast : kLastAlt) + "1"));
  MorphActivate(std::string(here ? kLastAlt : kLast) + "1");
  return 1;
}

void Hunt::ShowHud() {
  ld.SoundTheme(nullptr);
  interface.WidgetSetVisible(InterfaceWidget_BtnHint, true);
  interface.WidgetSetVisible(InterfaceWidget_Panelsgm, true);
}

// While the first tips are still to be read the player cannot hunt yet: the clock waits for them.
void Hunt::RestoreTimer(float time) {
  auto* panel = modules.Find<IntPanelsgm>();
  if (!panel) return;
  const auto* level = modules.Find<SecretGameLevel>(SecretGameLevel::kName);
  // A time at or over the cap is cut to the cap and held, whether or not tips are ahead.
  if (time >= IntPanelsgm::kTimeCap) {
    panel->HoldTimer(IntPanelsgm::kTimeCap);
  } else if (level && level->FirstTipsAhead(GetCurrentRoom())) {
    panel->HoldTimer(time);
  } else {
    panel->StartTimer(time);
  }
}

// Starts from the time the panel already has, so a time held by RestoreTimer goes on from the same
// value.
void Hunt::RunClock() {
  if (auto* panel = modules.Find<IntPanelsgm>()) panel->StartTimer(panel->GetTime());
}

void Hunt::RecordWin(Progress& run) {
  profile_state.Of(ProgressType::kScr).common.extra.Set("ShowTime", true);
  // Reopens the find steps alone; tutorial steps in the same list lack the "get_" prefix and stay
  // answered.
  for (const std::string& step : game.progress_names) {
    if (step.starts_with("get_")) run.steps[step].done = false;
  }
}

bool Hunt::HasPanel() const { return modules.Find<IntPanelsgm>() != nullptr; }

void Hunt::PanelEnable() {
  if (auto* panel = modules.Find<IntPanelsgm>()) panel->Enabled(true);
}

void Hunt::PanelQuestShown(const std::optional<std::string>& quest, const std::string& counter) {
  if (auto* panel = modules.Find<IntPanelsgm>()) panel->SetCurQuest(quest, counter);
}

void Hunt::PanelGray(bool gray) {
  if (auto* panel = modules.Find<IntPanelsgm>()) panel->SetCurQuestGray(gray);
}

void Hunt::PanelLookFor(const std::vector<std::string>& pictures) {
  if (auto* panel = modules.Find<IntPanelsgm>()) panel->SetLookFor(pictures);
}

void Hunt::PanelBar(int step) {
  if (auto* panel = modules.Find<IntPanelsgm>()) panel->SetPrgBar(step);
}

// Without a panel the callback is dropped, so a caller that depends on it must ask HasPanel first.
void Hunt::PanelAdvance(Callback on_end) {
  if (auto* panel = modules.Find<IntPanelsgm>()) panel->AnimPrgBar(std::move(on_end));
}

float Hunt::PanelTime() {
  auto* panel = modules.Find<IntPanelsgm>();
  return panel ? panel->GetTime() : 0;
}

void Hunt::PanelClose() {
  if (auto* panel = modules.Find<IntPanelsgm>()) panel->MouseDownClose();
}

}  // namespace sb
