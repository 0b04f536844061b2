/*
 * Runs a search for hidden objects inside a zone, from opening to win. Define ties the scene to
 * the zone's open and close hooks and to the win row; PreOpen then builds it once, puts up the
 * panel and shows the root, and PreClose undoes that. A press goes through Find, which reports to
 * the panel and fades the objects out, while Restore deletes what a saved search had already
 * found. The flag `open_` pairs openings with closings, so a repeated call of either does no harm.
 */
#include "game/script/mini_scene.h"

#include <algorithm>
#include <set>
#include <utility>

#include "game/core/names.h"
#include "game/core/progress.h"
#include "game/core/step_names.h"
#include "game/hubs.h"
#include "game/places/place_module.h"
#include "game/toolkit/scene_helpers.h"

namespace sb {
namespace {

constexpr int kKeyLength = 3;
constexpr float kFindFade = 0.3f;

}  // namespace

// The base reads `traits` before it is moved into `traits_`, and `scene_` reads `traits_`, so the
// members must stay declared in this order. The cast throws if the zone's owner is not a
// PlaceModule.
MiniScene::MiniScene(const steps::Section& zone, MiniSceneTraits traits)
    : ZonePuzzle(zone, WinStepOf(traits.scene.empty() ? zone.Word() : traits.scene), traits.prerequisites),
      place_(dynamic_cast<PlaceModule&>(zone.GetStage().owner)),
      traits_(std::move(traits)),
      scene_(traits_.scene.empty() ? Word() : traits_.scene) {
  // A key is one letter three times over: a count of 6 gives "aaa" to "fff". Past 26 the
  // characters would no longer be letters.
  for (int i = 0; i < traits_.count; ++i) keys_.emplace_back(kKeyLength, static_cast<char>('a' + i));
}

void MiniScene::Define(steps::ClickRow win) {
  if (win.name.empty()) win.name = Scene();
  const Callback restore = [this] { Restore(); };
  cmn.AddSubscriber(StepName(), restore, place_.Name());
  if (!traits_.reward.empty()) win.logic.push_back(steps::Grant(traits_.reward, "spr_" + Scene() + "_win"));
  // Goes ahead of the row's own acts, so the scene is already closing when they run. PreClose
  // stops the music only for an unwon scene, hence the call here.
  win.then.insert(win.then.begin(), [this] {
    PreClose(Closing::kFading);
    ld.SoundHoTheme(false);
  });
  Zone().Win(win);
  Zone().OnPreOpen({Enter()});
  Zone().OnPreClose({[this] { PreClose(Closing::kFast); }});
}

// Playability is tested when the effect runs, not when the row is defined, so with two
// prerequisites the first one done enables nothing.
steps::Effect MiniScene::Unlock() {
  return steps::Effect([this](const steps::Stage& stage) {
    if (IsPlayable()) steps::Enable(ClickPlace())(stage);
  });
}

steps::Act MiniScene::Enter() {
  return [this] { PreOpen(); };
}

void MiniScene::Build() {
  for (const std::string& key : keys_) {
    // Objects found earlier get no handler, as Restore deletes them.
    if (!IsFound(key)) scene[Sprite(key)].On(Event::kPress, [this, key] { Find(key); });
  }
}

void MiniScene::ShowHint() {
  HasItemPanel() ? interface.ItemPanelHoHintShow() : interface.TaskPanelHoHintShow();
}

steps::Names MiniScene::ObjectsOf(const std::string& key) const { return {Sprite(key)}; }

void MiniScene::Find(const std::string& key) {
  if (IsFound(key)) return;
  if (HasItemPanel()) {
    cmn.HoItemFind(Sprite(key), PanelPicture(key));
  } else {
    cmn.HoTaskFind(Sprite(key), key, /*no_animation=*/true);
  }
  // Only the first object of a key sparkles with sound; the exchange turns it off for the rest.
  bool sound = true;
  for (const std::string& name : ObjectsOf(key)) {
    ld.FxBlickAnmObj(name, {.sound = std::exchange(sound, false)});
    // Input goes off before the fade, so a vanishing object takes no more presses. Its shadow goes
    // at once.
    scene[name].SetInput(false).AnimateTo(Prop::kAlpha, 0, kFindFade, Ease::kInOut);
    scene[ShadowOf(name)].Delete();
  }
}

bool MiniScene::IsFound(const std::string& key) const { return cmn.IsFindedTask(Scene(), key); }

// Objects are named after the zone but panel pictures after the search: zone "desk" with scene
// "drawer" gives "spr_desk_aaa" and "itm_drawer_aaa".
std::string MiniScene::Sprite(const std::string& key) const { return "spr_" + Word() + "_" + key; }
std::string MiniScene::PanelPicture(const std::string& key) const { return "itm_" + Scene() + "_" + key; }
std::string MiniScene::Root() const { return "obj_" + Word() + "_" + StepName() + "_root"; }

void MiniScene::PreOpen() {
  if (open_ || !IsPlayable()) return;
  open_ = true;
  // Comes before BuildOnce, while IsBuilt still tells the first opening from later ones, and
  // before ShowPanel, which needs the pictures.
  if (!IsBuilt() && HasItemPanel()) MakePanelPictures();
  BuildOnce();
  place_.mini_ho = Scene();
  common_impl.hint.at(StepName()).customhint = [this] { ShowHint(); };
  cmn.InitHo(Scene());
  if (!traits_.scene.empty() && !ld.CheckRequirements("opn_" + Scene())) cmn.SetEventDone("opn_" + Scene());
  ShowPanel();
  ld.SoundHoTheme(true);
  Shown();

  const Obj root = scene[Root()];
  // Setting the alpha outright also clears what an interrupted fade left. Without `fades_in` it
  // starts at 1, and the animation below changes nothing.
  SetEnabled(root, true).SetAlpha(traits_.fades_in ? 0 : 1);
  root.AnimateTo(Prop::kAlpha, 1, traits_.fade);
  // The timer has no callback: it is there for the lock, which lasts as long as the fade.
  ld.StartTimer(traits_.fade, {}, /*lock=*/true);
  if (!traits_.tutorial.empty()) steps::Perform(Zone().GetStage(), {steps::Tutorial(traits_.tutorial)});
}

void MiniScene::PreClose(Closing closing) {
  common_impl.DialogHo_Show_Custom = nullptr;
  // A win closes the scene before its zone closes, so the zone's hook then finds it closed and
  // stops here.
  if (!std::exchange(open_, false)) return;

  const bool fading = closing == Closing::kFading;
  if (fading) scene[Root()].AnimateTo(Prop::kAlpha, 0, traits_.fade);
  // A timer, since the fade stands still if the zone closes meanwhile.
  const Callback hide = [this] {
    // The scene was opened again before the timer ran out, so its root must stay.
    if (open_) return;
    SetEnabled(scene[Root()], false);
    Hidden();
  };
  // A fading close waits out `fade`, 0.5 seconds by default, under the lock; a fast one waits 0
  // and takes no lock.
  ld.StartTimer(fading ? traits_.fade : 0, hide, /*lock=*/fading);

  if (!IsWon()) {
    ld.SoundHoTheme(false);
    HasItemPanel() ? interface.ItemPanelHide() : interface.TaskPanelHide();
  }
  place_.mini_ho.clear();
  // The hint calls back into this scene, so it must not outlast the opening.
  common_impl.hint.at(StepName()).customhint = nullptr;
}

void MiniScene::ShowPanel() {
  if (HasItemPanel()) {
    std::vector<ItemPanelEntry> pictures;
    for (const std::string& key : keys_) interface.ItemPanelItemAdd(pictures, key, {ObjectsOf(key)});
    interface.ItemPanelShow(std::move(pictures));
  } else {
    std::vector<TaskPanelEntry> words;
    for (const std::string& key : keys_) interface.TaskPanelTaskAdd(words, key, 1, false, {ObjectsOf(key)});
    interface.TaskPanelShow(std::move(words), Scene());
  }
}

void MiniScene::MakePanelPictures() {
  const std::string holder = scene.Create("obj_" + Scene() + "_items").Name();
  for (const std::string& key : keys_) {
    // These names must match what Find hands to the panel. With `pictures` ending in "/", key
    // "aaa" loads ".../aaa_cont" by default.
    scene.Create(PanelPicture(key), ObjectKind::kSprite, holder)
        .SetRes(traits_.pictures + key + traits_.picture_suffix)
        .SetInput(false);
  }
}

// A saved list that names anything but this scene's own finds, or one key twice, would have the restore
// delete what it names: it is thrown away, and the search starts again.
void MiniScene::DropUnsoundFinds() const {
  ProgressEntry* record = cmn.FindEntry(StepName());
  if (record == nullptr) return;
  std::set<std::string> tasks;
  const bool sound = std::ranges::all_of(record->found, [&](const FoundRecord& find) {
    // An unknown key gets an empty list, so its find fails the test below whatever object it
    // names.
    const steps::Names own =
        std::ranges::find(keys_, find.task) == keys_.end() ? steps::Names{} : ObjectsOf(find.task);
    // The insert fails on a key seen before: "aaa" saved twice makes the whole list unsound, not
    // just the second find.
    return std::ranges::find(own, find.object) != own.end() && tasks.insert(find.task).second;
  });
  if (sound) return;
  engine.log.Trace("WARNING: the saved finds of " + StepName() + " are not its own; the search starts again");
  record->found.clear();
}

void MiniScene::Restore() {
  // Must come first, since the restore below deletes objects by the saved finds.
  DropUnsoundFinds();
  if (!IsWon()) {
    common_impl.ProcessHoStart(Scene(), FoundObjects::kDelete,
                               [this](const std::string& key, const std::string&) { Remove(key); });
  } else if (!IsBuilt()) {
    for (const std::string& key : keys_) Remove(key);
  }
}

// Deletes at once, without the sparkle, fade or panel count of Find, as the find was made earlier.
void MiniScene::Remove(const std::string& key) const {
  for (const std::string& name : ObjectsOf(key)) {
    scene[name].Delete();
    scene[ShadowOf(name)].Delete();
  }
}

}  // namespace sb
