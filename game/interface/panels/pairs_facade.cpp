/*
 * Plays the turns of a scene in which closed places are opened in twos. ItemHoPairOpen notes each
 * pressed zone in `open_pair_zones_` and, once the opening is over, calls ItemHoPairCheck, which
 * waits for a second zone and then keeps or closes the two. Kept pairs go into the `found` list of
 * the scene's win record, and that list alone tells a later visit which objects to take away.
 * PanelHoPair_Show has to run before play, as it empties the turn and hands over the tasks that
 * the hint draws from.
 */
#include "game/interface/panels/pairs_facade.h"

#include <algorithm>
#include <utility>

#include "game/core/messages.h"
#include "game/core/step_names.h"
#include "game/hubs.h"
#include "game/interface/panels/int_panelhopair.h"
#include "game/places/place_module.h"
#include "game/toolkit/scene_helpers.h"

namespace sb {
namespace {

// Text rather than numbers, as they are only ever built into object names.
constexpr const char* kHalves[] = {"1", "2"};
constexpr float kAssociationDelay = 0.5;
constexpr float kHideSoundInterval = 0.05;

// Gives the record itself, not a copy: callers set `start` and add to `found` in place, in
// whichever progress is active at the time.
ProgressEntry& WinEntry(const Cmn& cmn, const std::string& ho_name) {
  return cmn.ActiveProgress().steps[WinStepOf(ho_name)];
}

void ShowInventory(Interface& interface, bool shown) {
  interface.WidgetSetVisible(InterfaceWidget_Inventory, shown, true);
  interface.WidgetSetInput(InterfaceWidget_Inventory, shown);
}

// A scene of associations has no covers.
void PoseIfAny(const Obj& cover, const std::string& clip) {
  if (cover.Exists()) cover.PoseClip(clip, 0);
}

}  // namespace

// The names of one half's objects and clips.
struct PairsFacade::PairHalf {
  // Undoes Zone(): "obj_attic_key_close_1" gives scene "attic", task "key" and half "1". The parts
  // are counted between underscores, so neither a scene nor a task name may contain one.
  static PairHalf OfZone(const std::string& zone) {
    return {NamePart(zone, 2), NamePart(zone, 3), NamePart(zone, 5)};
  }

  std::string Zone() const { return "obj_" + ho + "_" + task + "_close_" + number; }
  std::string Picture() const { return "spr_" + ho + "_" + task + "_" + number; }
  std::string Cover() const { return "anm_" + ho + "_anim_open_" + task + "_" + number; }
  // The clips have no underscore before the half, though the cover has:
  // "anm_attic_anim_open_key_1" plays "anim_open_key1".
  std::string OpeningClip() const { return "anim_open_" + task + number; }
  std::string ClosingClip() const { return "anim_close_" + task + number; }

  // Of the two, just one takes input: the zone while the place is closed, the picture while it is
  // open. Either may be missing, as found pairs are deleted from the scene.
  void SetOpen(const Scene& objects, bool open) const {
    if (const Obj zone = objects[Zone()]; zone.Exists()) zone.SetInput(!open);
    if (const Obj picture = objects[Picture()]; picture.Exists()) picture.SetInput(open);
  }

  std::string ho;
  std::string task;
  std::string number;
};

void PairsFacade::PanelhopairAdd(float layer) {
  interface.CustomWidgetAdd(InterfaceWidget_PanelHoPair,
                            std::string(kGameWidgetFolder) + IntPanelhopair::kName, IntPanelhopair::kName,
                            layer);
}

void PairsFacade::PanelHoPair_Show(const std::string& ho_name, std::vector<PairTask> ho_tasks) {
  if (cmn.ActiveProgressType() == ProgressType::kStd) interface_impl.StartHoAchievements(ho_name);
  // A zone left over from an earlier visit would otherwise be matched against the first one opened
  // now.
  open_pair_zones_.clear();
  pair_tasks_ = std::move(ho_tasks);
  ShowInventory(interface, false);
  if (auto* panel = modules.Find<IntPanelhopair>()) panel->ShowAnim();
}

void PairsFacade::PanelHoPair_Hide() {
  ShowInventory(interface, true);
  if (auto* panel = modules.Find<IntPanelhopair>()) panel->HideAnim();
  if (cmn.ActiveProgressType() == ProgressType::kStd) interface_impl.SaveAchievementsTimers();
}

// Opens one half and has the pair checked when it can be seen. The zone loses its input at once,
// so the same half cannot be pressed twice and matched with itself.
void PairsFacade::ItemHoPairOpen(const std::string& zone, bool assoc) {
  const PairHalf half = PairHalf::OfZone(zone);
  WinEntry(cmn, half.ho).start = true;
  half.SetOpen(scene, true);
  open_pair_zones_.push_back(zone);
  // 1 or 2. It is taken now because the check empties the list, while the glow and the panel below
  // still need the number.
  const int slot = static_cast<int>(open_pair_zones_.size());

  // No further press may come in before `opened` has run, or a third zone could join the list.
  ld.Lock(true);
  const auto opened = [this, assoc] {
    ld.Lock(false);
    ItemHoPairCheck(assoc);
  };
  if (!assoc) {
    ld.AnimPlay(half.Cover(), half.OpeningClip(), opened);
  } else if (slot == 1) {
    // The first of two associated things has nothing to wait for: the lock is lifted right away
    // and the check returns, as it finds one zone.
    opened();
  } else {
    // Leaves the second thing in view for half a second before the verdict. It also lets SendTask
    // below reach the panel before the check completes or clears the task.
    ld.StartTimer("t_itemhopaircheck", kAssociationDelay, opened);
  }

  if (const Obj glow = scene["fx_pyrotechnics_items_back_" + std::to_string(slot)]; glow.Exists()) {
    SetRunning(glow, true).SetPos(scene[half.Picture()].Pos());
  }
  if (auto* panel = modules.Find<IntPanelhopair>())
    panel->SendTask(half.ho, half.task, slot, assoc ? half.number : "");
}

void PairsFacade::ItemHoPairCheck(bool assoc) {
  if (open_pair_zones_.size() < 2) return;
  const PairHalf first = PairHalf::OfZone(open_pair_zones_[0]);
  const PairHalf second = PairHalf::OfZone(open_pair_zones_[1]);
  // Emptied before the verdict, so the next press starts a new turn. The halves hold their own
  // strings and do not need the list any more.
  open_pair_zones_.clear();
  // The task alone decides. "obj_attic_key_close_1" and "obj_attic_key_close_2" are a pair, while
  // "obj_attic_key_close_1" and "obj_attic_cup_close_2" close again.
  if (first.task == second.task) {
    KeepPair(first, second, assoc);
  } else {
    ClosePair(first, second, assoc);
  }
}

void PairsFacade::KeepPair(const PairHalf& first, const PairHalf& second, bool assoc) {
  std::vector<FoundRecord>& found = WinEntry(cmn, first.ho).found;
  found.push_back({.task = first.task});
  if (ld.OncePer("tmr_interface_impl_item_ho_pair_open"))
    ld.SoundSfxGame("reserved/aud_hide", kHideSoundInterval);
  if (auto* panel = modules.Find<IntPanelhopair>()) panel->CompliteTask(first.ho, assoc);
  // The new record is already counted, so the sixth pair brings the dialog. Testing for equality
  // keeps it from coming up again.
  if (std::ssize(found) == kPairCount) common_impl.DialogHo_Show();
  ld.FxAnmObj(first.Picture());
  ld.FxAnmObj(second.Picture());
}

// Turns both halves back and leaves the saved progress alone. The lock hangs on the second cover
// only, as both clips start together. Associated things have no covers, so nothing is locked for
// them.
void PairsFacade::ClosePair(const PairHalf& first, const PairHalf& second, bool assoc) {
  if (!assoc) {
    ld.Lock(true);
    ld.AnimPlay(first.Cover(), first.ClosingClip());
    ld.AnimPlay(second.Cover(), second.ClosingClip(), [this] { ld.Lock(false); });
  }
  first.SetOpen(scene, false);
  second.SetOpen(scene, false);
  if (auto* panel = modules.Find<IntPanelhopair>()) panel->ClearTask();
}

void PairsFacade::ProcessHoPairStart(const std::string& ho_name, bool assoc) {
  RemoveFoundPairs(ho_name);
  for (const FoundRecord& find : WinEntry(cmn, ho_name).found) {
    scene["anm_" + ho_name + "_anim_glow_" + find.task].Delete();
  }
  if (auto* panel = modules.Find<IntPanelhopair>()) panel->LoadLights(ho_name, assoc);
}

void PairsFacade::PanelHoPairEffect_ResetState(const std::string& ho_name) {
  // A copy, so that cutting it to six leaves the scene's own list whole, with its tasks after the
  // pairs.
  std::vector<PairTask> pairs = pair_scenes[ho_name].ho_tasks;
  if (std::ssize(pairs) > kPairCount) pairs.resize(kPairCount);
  for (const PairTask& task : pairs) {
    for (const char* number : kHalves) {
      const PairHalf half{ho_name, task.name, number};
      half.SetOpen(scene, false);
      // The first frame of the opening clip shows the cover shut.
      PoseIfAny(scene[half.Cover()], half.OpeningClip());
    }
  }
  // Has to come last: the loop has shut every cover, and those of found pairs must stand open
  // again.
  RemoveFoundPairs(ho_name);
}

void PairsFacade::RemoveFoundPairs(const std::string& ho_name) {
  for (const FoundRecord& find : WinEntry(cmn, ho_name).found) {
    for (const char* number : kHalves) {
      const PairHalf half{ho_name, find.task, number};
      scene[half.Picture()].Delete();
      scene[half.Zone()].Delete();
      PoseIfAny(scene[half.Cover()], half.ClosingClip());  // Whose first frame stands open.
    }
  }
}

// Points at the missing half if one place is open, otherwise at both halves of a random pair not
// found yet. With half 1 of "key" open, only "key" remains a candidate and only its second object
// is shown.
void PairsFacade::PanelHoPairHintShow() {
  const std::string ho_name = GetObjectName(room.GetCurrent());
  const bool one_open = open_pair_zones_.size() == 1;
  const PairHalf open = one_open ? PairHalf::OfZone(open_pair_zones_.front()) : PairHalf{};
  std::vector<PairTask> candidates = pair_tasks_;
  std::erase_if(candidates, [&](const PairTask& task) {
    return one_open ? task.name != open.task : cmn.IsFoundTask(ho_name, task.name);
  });
  // Must come before the draw, whose upper bound would be -1 for an empty list.
  if (candidates.empty()) return;

  const PairTask& task = candidates[engine.random.Int(0, static_cast<int>(candidates.size()) - 1)];
  Command_Effect_ShowHoHint request;
  int number = 0;
  for (const std::string& object : task.hint) {
    // Hint objects are numbered from 1 in their order, which is why a task has to list half 1
    // first. With no place open the number matches neither, and both are sent.
    if (std::to_string(++number) != open.number) request.hint.push_back({object, scene[object].PosIn()});
  }
  engine.bus.Send(request);
}

void PairsFacade::ItemHoPairLastOpen() {
  Invoke(pair_scenes[GetObjectName(room.GetCurrent())].wintaskanim_open);
}

// Stores the win and the room to resume in before the place runs its own ending, so that ending
// already finds the progress up to date.
void PairsFacade::ProcessHoPairComplete() {
  const std::string name = GetObjectName(room.GetCurrent());
  cmn.SetSceneWon(WinStepOf(name));
  const ProgressEntry& win = WinEntry(cmn, name);
  // Unless the record names an exit of its own, a saved game resumes at the scene's.
  cmn.ActiveProgress().common.currentroom =
      win.exitroom.empty() ? game.relations[room.GetCurrent()].exitroom : win.exitroom;
  if (PlaceModule* place = room.CurrentModule()) place->HoComplete();
}

}  // namespace sb
