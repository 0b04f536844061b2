#include "levels/levelscr/rm_masterscr/master_scr.h"

#include "game/core/module_registry.h"
#include "game/core/names.h"
#include "game/extras/int_panelscr.h"
#include "game/hubs.h"
#include "levels/levelsgm/hunt_rooms.h"

namespace sb {
namespace {

constexpr char kLevel[] = "levelscr";
constexpr char kFailedWithoutHint[] = "failed_without_hint";
constexpr char kFailedLess6[] = "failed_less_6min";
constexpr char kFailedLess12[] = "failed_less_12min";
constexpr char kSuffix[] = "scr";
constexpr float kBarTime = 0.6f;

// The hunt's four rooms: the same places of the town as the secret game's, with the same ambience.
const std::vector<HuntRoom::Traits>& Rooms() {
  static const std::vector<HuntRoom::Traits> rooms = {
      {"rm_entrypointscr", "aud_avenue_env"},
      {"rm_outsideentrancescr", "aud_secondmemoryfirst_env"},
      {"rm_mayorsofficescr", "aud_treasury_env"},
      {"rm_townparkscr", "aud_townparksgm_env"},
  };
  return rooms;
}

}  // namespace

const MorphHunt::Names& MasterScr::OlderNames() {
  static const Names names = {
      .module = kName,
      .suffix = kSuffix,
      .type = ProgressType::kScr,
      .level = kLevel,
      .start_room = kStartRoom,
      .rooms = {"rm_entrypointscr", "rm_outsideentrancescr", "rm_mayorsofficescr", "rm_townparkscr"},
      .win = kWin,
      .quests = {{"mouse", 4, "sock"},
                 {"sock", 8, "bell"},
                 {"bell", 12, "gingerbreadman"},
                 {"gingerbreadman", 16, "candy"},
                 {"candy", 20, kLastQuest},
                 {kLastQuest, 1, kWin, 2}},
      .find_sound = "aud_xx_magic",
      .least_side = 0,
      .picture_plays = true,
  };
  return names;
}

MasterScr::MasterScr(const Context& context) : MorphHunt(context, OlderNames()) {
  // The replay panel's win panel returns through here; an argument is ignored.
  AddAction("go_back", [this] { go_back(); });
}

int MasterScr::WakeQuest(const Quest& quest, bool starting) {
  if (quest.key != kLastQuest) return MorphHunt::WakeQuest(quest, starting);
  // One candidate wakes, the first that lies away from the player; where all lie here, none does.
  for (int n = 1; n <= quest.Placed(); ++n) {
    const std::string key = quest.key + std::to_string(n);
    const auto row = common_impl.hint.find(Step(key));
    if (row == common_impl.hint.end()) break;
    if (row->second.room == GetCurrentRoom()) continue;
    MorphActivate(key);
    break;
  }
  // The counter reads 0/1 until a candidate is found.
  return quest.objects;
}

bool MasterScr::Catchable(const std::string& key) const {
  const float frame = scene[Anim(key)].Number(Prop::kFrame);
  return frame >= kFirstCatchFrame && frame <= kLastCatchFrame;
}

void MasterScr::ShowHud() {
  for (const WidgetType hidden :
       {InterfaceWidget_Inventory, InterfaceWidget_BtnGuide, InterfaceWidget_BtnMenu}) {
    interface.WidgetSetVisible(hidden, false);
    interface.WidgetSetInput(hidden, false);
  }
  for (const WidgetType shown : {InterfaceWidget_BtnHint, InterfaceWidget_Panelscr}) {
    interface.WidgetSetVisible(shown, true);
    interface.WidgetSetInput(shown, true);
  }
}

void MasterScr::RestoreTimer(float time) {
  auto* panel = modules.Find<IntPanelscr>();
  if (!panel) return;
  if (Run().common.extra[kFailedLess12].Flag()) {
    // Twelve minutes are gone: the watch stands at them. Reading the time stops it there.
    panel->StartTimer(kLessThan12Min);
    panel->GetTime();
    return;
  }
  panel->StartTimer(time);
}

std::string MasterScr::GatePopup(const std::string& target) const {
  return target.ends_with(kSuffix) ? target.substr(0, target.size() - std::string_view(kSuffix).size())
                                   : target;
}

void MasterScr::RecordWin(Progress& run) {
  SavedValue awards = SavedValue::List({"scr_complete_simple"});
  if (!run.common.extra[kFailedWithoutHint].Flag()) awards.Append("scr_complete_nohint");
  if (!run.common.extra[kFailedLess6].Flag()) awards.Append("scr_complete_less6");
  if (!run.common.extra[kFailedLess12].Flag()) awards.Append("scr_complete_less12");
  run.common.extra.Set("show_achievement", awards);
}

bool MasterScr::HasPanel() const { return modules.Find<IntPanelscr>() != nullptr; }

void MasterScr::PanelEnable() {
  if (auto* panel = modules.Find<IntPanelscr>()) panel->Enabled(true);
}

void MasterScr::PanelAdvance(Callback on_end) {
  // The replay panel has no bar to animate: what follows its last step follows after the bar's time, so
  // that a win found at a restore ends after the room is open.
  if (on_end) ld.StartTimer(kBarTime, std::move(on_end));
}

float MasterScr::PanelTime() {
  auto* panel = modules.Find<IntPanelscr>();
  return panel ? panel->GetTime() : 0;
}

void MasterScr::PanelClose() {
  if (auto* panel = modules.Find<IntPanelscr>()) panel->MouseDownClose();
}

bool MasterScr::FailOnce(const std::string& flag) {
  SavedValue& extra = Run().common.extra;
  if (extra[flag].Flag()) return false;
  extra.Set(flag, true);
  return true;
}

// The replay panel offers no award display, so a failed award shows nowhere yet.
void MasterScr::FailedWithoutHint() { FailOnce(kFailedWithoutHint); }
void MasterScr::FailedLess6min() { FailOnce(kFailedLess6); }
void MasterScr::FailedLess12min() { FailOnce(kFailedLess12); }

void MasterScr::PlaySecretgame() {
  Progress& run = Run();
  if (run.common.gamewin) {
    common.DialogWindowShow("common", "finishscr");
    return;
  }
  if (!run.common.gamestart) {
    // A new hunt: its first quest in the first room, no time, no finds and no failed award.
    run.common.gamestart = true;
    run.common.time.reset();
    run.common.currentroom = kStartRoom;
    run.common.extra.Set("cur_quest", names().quests.front().key);
    run.common.extra.Set("cur_room", kStartRoom);
    for (const char* flag : {kFailedWithoutHint, kFailedLess6, kFailedLess12})
      run.common.extra.Set(flag, false);
    for (const std::string& step : HuntSteps()) run.steps.erase(step);
  }
  common.LevelSwitch(kLevel, GetCurrentRoom());
}

void MasterScr::ResetSecretgame() { common.DialogWindowShow("common", "resetscr"); }

void MasterScr::go_back() {
  const std::string goto_room = profile_state.MOD_MASTERSCR_GOTO_ROOM;
  if (!goto_room.empty()) {
    const std::string name = GetObjectName(goto_room);
    Progress& run = Run();
    if (run.IsDone("win_" + name)) {
      run.steps["win_" + name] = ProgressEntry{.done = false, .start = false};
      if (ProgressEntry* opening = run.Find("opn_" + name)) opening->done = false;
    }
  }
  profile_state.is_scr = true;
  profile_state.MOD_MASTERSCR_GOTO_ROOM.clear();
  common.LevelSwitch("menu", "game");
}

void RegisterMasterScr(ModuleRegistry& registry) {
  registry.AddPlace<MasterScr>(kLevel);
  RegisterMorphRooms(registry, kLevel, MasterScr::kName, Rooms());
}

}  // namespace sb
