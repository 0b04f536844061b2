#include "levels/levelext/rm_entrypointext/rope_hook_pairs.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/core/names.h"
#include "game/core/progress.h"
#include "game/core/step_names.h"
#include "game/hubs.h"
#include "game/places/name_strings.h"
#include "game/places/place_module.h"
#include "game/script/carried_piece.h"
#include "game/toolkit/scene_helpers.h"

namespace sb {
namespace {

constexpr char kOpening[] = "opn_mhoropehookext";
constexpr char kHook[] = "use_ropehookext";
constexpr char kShelf[] = "obj_wallwithwindowext_root";
constexpr char kToyStem[] = "spr_wallwithwindowext_root_";
constexpr char kSquareToyStem[] = "spr_entrypointext_mho_";
// The square's case, with the hook caught in its lower rail, or with the rope alone once that storey is down.
constexpr char kSquareCaught[] = "spr_entrypointext_mho_caught";
constexpr char kSquareLowered[] = "spr_entrypointext_mho_lowered";
constexpr char kCounter[] = "txt_wallwithwindowext_itempanel";
constexpr char kCounterText[] = "tsk_mhoropehookext_tasks";

// The lower shelves first, then the upper ones.
constexpr std::array<const char*, RopeHookPairs::kPairs> kTasks = {"aaa", "bbb", "ccc", "ddd",
                                                                   "eee", "fff", "ggg", "hhh"};
constexpr int kFirstHalf = RopeHookPairs::kPairs / 2;
constexpr int kToys = RopeHookPairs::kPairs * 2;
constexpr int kFirstHalfToys = kToys / 2;
// The fourth part of a toy's name is its task: "spr_wallwithwindowext_root_aaa_2".
constexpr std::size_t kTaskPart = 3;

// How far the shelf comes down once the lower pairs are gone, and how long it takes.
constexpr float kLoweredY = 500;
constexpr float kLowerSeconds = 1.5f;
// The passage opens at once; the zone closes a moment later, once the last toys have gone.
constexpr float kWinDelay = 1;
constexpr float kHighlightSeconds = 0.2f;

std::string Toy(const std::string& task, bool twin) { return kToyStem + task + (twin ? "_2" : ""); }
std::string SquareToy(const std::string& task, bool twin) {
  return kSquareToyStem + task + (twin ? "_2" : "");
}
std::string Highlight(const std::string& toy) { return toy + "_add"; }

bool IsFirstHalf(const std::string& task) {
  return std::ranges::find(kTasks.begin(), kTasks.begin() + kFirstHalf, task) != kTasks.begin() + kFirstHalf;
}

// A saved list is sound when it holds only this shelf's toys, each once, in whole pairs, and the upper
// pairs only after all the lower ones; anything else would delete toys that play could never have taken.
bool IsSound(const std::vector<FoundRecord>& found) {
  std::set<std::string> objects;
  std::map<std::string, int> per_task;
  for (const FoundRecord& find : found) {
    const bool own = std::ranges::find(kTasks, find.task) != kTasks.end() &&
                     (find.object == Toy(find.task, false) || find.object == Toy(find.task, true));
    if (!own || !objects.insert(find.object).second) return false;
    ++per_task[find.task];
  }
  if (std::ranges::any_of(per_task, [](const auto& entry) { return entry.second != 2; })) return false;
  const auto lower =
      std::ranges::count_if(per_task, [](const auto& entry) { return IsFirstHalf(entry.first); });
  return lower == kFirstHalf || std::cmp_equal(lower, per_task.size());
}

}  // namespace

RopeHookPairs::RopeHookPairs(const steps::Section& wall)
    : ZonePuzzle(wall, WinStepOf(kScene), {kHook}),
      place_(dynamic_cast<PlaceModule&>(wall.GetStage().owner)) {}

void RopeHookPairs::Define(steps::ClickRow win) {
  win.name = kScene;
  win.pressable = false;
  win_logic_ = win.logic;
  win.then.insert(win.then.begin(), [this] {
    place_.mini_ho.clear();
    ld.SoundHoTheme(false);
  });
  win.then.push_back(steps::CloseZone());
  Zone().Win(win);
  // The toys answer from the start; the shelf that holds them is off until the hook lets it down.
  BuildOnce();
  cmn.AddSubscriber(
      StepName(), [this] { Restore(); }, place_.Name());
  Zone().OnPreOpen({Enter()});
  // Whenever the zone closes, won or not, the panel goes and its own list comes back for later scenes.
  Zone().OnPreClose({[this] {
    if (!shown_) return;
    ld.SoundHoTheme(false);
    interface.TaskPanelHide();
  }});
  Zone().OnClose({[this] { TearDown(); }});
}

steps::Act RopeHookPairs::Enter() {
  return [this] {
    if (IsPlayable()) Show();
  };
}

void RopeHookPairs::Build() {
  for (const char* task : kTasks) {
    for (const bool twin : {false, true}) {
      const std::string toy = Toy(task, twin);
      OnPress(toy, [this, toy] { Press(toy); });
    }
  }
}

void RopeHookPairs::Show() {
  if (std::exchange(shown_, true)) return;
  // Before the panel shows, so that it and the finder count this as a small search of the square.
  place_.mini_ho = kScene;
  common_impl.hint.at(StepName()).customhint = [this] { interface.TaskPanelHoHintShow(); };
  if (!ld.CheckRequirements(kOpening)) {
    cmn.InitHo(kScene);
    cmn.SetEventDone(kOpening);
  }
  Restore();

  std::vector<TaskPanelEntry> list;
  for (const char* task : kTasks) {
    interface.TaskPanelTaskAdd(list, task, 2, false, {{Toy(task, false), Toy(task, true)}});
  }
  ld.SoundHoTheme(true);
  interface.TaskPanelShow(std::move(list), kScene);

  interface.TaskPanelHideTextPanel(kScene);
  UpdateCounter();
}

void RopeHookPairs::Restore() const {
  ProgressEntry& record = cmn.ActiveProgress().steps[StepName()];
  if (!IsSound(record.found)) {
    engine.log.Trace("WARNING: the saved pairs of " + StepName() + " are not the shelf's own; they go back");
    record.found.clear();
  }
  for (const FoundRecord& find : record.found) {
    scene[find.object].Delete();
    scene[ShadowOf(find.object)].Delete();
  }
  if (FoundCount() >= kFirstHalfToys) scene[kShelf].SetPos({scene[kShelf].X(), kLoweredY});
  OpenReachablePairs();
  ShowOnSquare();
}

void RopeHookPairs::TearDown() {
  if (!std::exchange(shown_, false)) return;
  interface.TaskPanelShowTextPanel(kScene);
  common_impl.hint.at(StepName()).customhint = nullptr;
}

void RopeHookPairs::Press(const std::string& toy) {
  const std::optional<std::string> first = std::exchange(selected_, std::nullopt);
  if (!first) {
    selected_ = toy;
    ld.SoundSfx(kLiftSound);
    scene[Highlight(toy)].AnimateTo(Prop::kAlpha, 1, kHighlightSeconds);
    return;
  }
  if (*first != toy && TaskOf(*first) == TaskOf(toy)) Match(*first, toy);
  ld.SoundSfx(kDropSound);
  scene[Highlight(*first)].AnimateTo(Prop::kAlpha, 0, kHighlightSeconds);
}

void RopeHookPairs::Match(const std::string& first, const std::string& second) {
  ld.SoundSfx("reserved/aud_hide");
  cmn.HoTaskFind(first, TaskOf(first));
  cmn.HoTaskFind(second, TaskOf(second));
  for (const std::string& toy : {first, second}) scene[ShadowOf(toy)].Delete();
  ShowOnSquare();
  const int found = FoundCount();
  if (found == kFirstHalfToys) {
    ld.SoundSfx("aud_see_upext_mg_hook_partsext");
    scene[kShelf].AnimateTo(Prop::kPosY, kLoweredY, kLowerSeconds, Ease::kInOut);
    ld.StartTimer(
        kLowerSeconds, [this] { OpenReachablePairs(); }, /*lock=*/true);
  } else if (found == kToys) {
    steps::Apply(Zone().GetStage(), win_logic_);
    // Nothing may be pressed from the last pair to the zone's closing.
    ld.StartTimer(
        kWinDelay, [this] { Win(); }, /*lock=*/true);
  }
  UpdateCounter();
}

// Only the pairs of the shelves in reach take input: the lower ones first, the upper ones once it is down.
void RopeHookPairs::OpenReachablePairs() const {
  const bool lowered = FoundCount() >= kFirstHalfToys;
  for (const char* task : kTasks) {
    if (IsPairFound(task)) continue;
    const bool reachable = IsFirstHalf(task) != lowered;
    for (const bool twin : {false, true}) {
      const Obj toy = scene[Toy(task, twin)];
      if (reachable) {
        SetEnabled(toy, true);
      } else {
        toy.SetInput(false);
      }
    }
  }
}

// The square's case is gone once the door is free; until then it follows the zone's.
void RopeHookPairs::ShowOnSquare() const {
  const bool lowered = FoundCount() >= kFirstHalfToys;
  const auto show = [this](const std::string& name, bool shown) {
    if (const Obj part = scene[name]; part.Exists()) part.SetVisible(shown);
  };
  show(kSquareCaught, !lowered);
  show(kSquareLowered, lowered);
  for (const char* task : kTasks) {
    const bool on_shelf = !IsPairFound(task) && IsFirstHalf(task) != lowered;
    for (const bool twin : {false, true}) show(SquareToy(task, twin), on_shelf);
  }
}

void RopeHookPairs::UpdateCounter() const {
  scene[kCounter].SetText(kCounterText).SetParam(0, std::to_string((kToys - FoundCount()) / 2));
}

int RopeHookPairs::FoundCount() const {
  const ProgressEntry* record = cmn.FindEntry(StepName());
  return record ? static_cast<int>(record->found.size()) : 0;
}

bool RopeHookPairs::IsPairFound(const std::string& task) const { return cmn.IsFindedTask(kScene, task); }

std::string RopeHookPairs::TaskOf(const std::string& toy) {
  const std::vector<std::string> parts = NameStrings::StringDivide(toy);
  return parts.size() > kTaskPart ? parts[kTaskPart] : "";
}

}  // namespace sb
