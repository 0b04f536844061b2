/*
 * Runs a search for twelve toys that fill two boxes of six, after which a lost box becomes the
 * last find. A press goes to TaskComplete, which reports the find, and ItemFound then runs the
 * check for each box against the number found. Each check has two halves: a live one that plays
 * the closing under the lock, and a final one that sets the end state. The live half ends by
 * calling the final one, and PreOpen calls the final one directly to restore a visit.
 */
#include "levels/level/ho_toys1/toys.h"

#include <utility>

#include "game/core/saved_fields.h"
#include "game/hubs.h"
#include "game/interface/panels/int_taskpanel_impl.h"
#include "game/script/effects.h"

namespace sb {
namespace {

using steps::kLastFrame;

constexpr char kToyTask[] = "aaa";
constexpr char kLostBox[] = "mmm";
constexpr char kCoveredToy[] = "fff";
constexpr int kToysPerBox = 6;
constexpr int kToyCount = 2 * kToysPerBox;

constexpr char kFirstBox[] = "anm_toys1_click_box_1";
constexpr char kSecondBox[] = "anm_toys1_click_box_2";
constexpr char kFrontOfVan[] = "obj_toys1_1";
constexpr char kBackOfVan[] = "obj_toys1_2";
constexpr char kBoxSound[] = "aud_see_close_box_ho_busstop1";
constexpr char kLastTaskText[] = "tsk_toys1_last";

// A toy shows in its box as its star lands, and the box closes a moment later.
constexpr float kLandingBegin = 0.65;
constexpr float kLandingEnd = 1.05;
constexpr float kClosingDelay = 1.5;
constexpr float kFrontFade = 0.5;

struct ToysState {
  // Keys of the toys whose cover has been taken off.
  std::vector<std::string> unmarked;
};

void SavedFields(auto& field, ToysState& state) { field("unmarked", state.unmarked); }

// Two states count as sound: nothing uncovered yet, or the covered toy alone.
ToysState LoadState(const SavedValue& saved) {
  return LoadBoard<ToysState>(saved, [](const ToysState& state) {
    return state.unmarked.empty() || state.unmarked == std::vector<std::string>{kCoveredToy};
  });
}

std::string CoverPlace(const std::string& key) { return "obj_toys1_click_" + key; }
std::string CoverAnimation(const std::string& key) { return "anm_toys1_click_" + key; }

}  // namespace

void Toys::Init() {
  DefineSearch(
      {.owner = "busstop1", .ambience = "aud_ho_busstop1_env", .reward = "lostbox1", .tutorial = "newho4"},
      SearchEnding::kDialog);
  for (const std::string key : kTaskKeys) {
    scene[ObjectOf(key)].On(Event::kPress, [this, key] { TaskComplete(key); });
    scene.Create("obj_toys1_" + key + "_end", ObjectKind::kNode, ObjectOf(key) + "_end");
  }
  // The covered toy takes no press until SetFreed turns it on; its cover takes the press first.
  scene[ObjectOf(kCoveredToy)].SetInput(false);
  scene[CoverPlace(kCoveredToy)].On(Event::kPress, [this] { FreeCoveredToy(); });
  // Both checks run on each find and return at once below their own count. On finds 7 to 11 the
  // first one just sets its end state again.
  ItemFound = [this](const std::string&) {
    ItemFound6Check(true);
    ItemFound12Check(true);
  };
}

void Toys::PreOpen() {
  SearchFrame::PreOpen();
  UpdateTaskText();
  for (const std::string& key : LoadState(Record().state).unmarked) SetFreed(key);
  ItemFound6Check(false);
  // Has to come before the second check, which turns the star flight off again if the twelve toys
  // are already found.
  SetStarFlight(true);
  ItemFound12Check(false);
}

std::vector<TaskPanelEntry> Toys::TaskList() const {
  HintGroups toys;
  for (const std::string key : kTaskKeys) {
    // The covered toy gets two hint groups, the cover before the toy itself, while the count of
    // the task stays at twelve.
    if (key == kCoveredToy) toys.push_back({CoverPlace(key)});
    toys.push_back({ObjectOf(key)});
  }
  std::vector<TaskPanelEntry> list;
  interface.TaskPanelTaskAdd(list, kToyTask, kToyCount, false, std::move(toys));
  interface.TaskPanelTaskAdd(list, kLostBox, 1, false, {{ObjectOf(kLostBox)}});
  return list;
}

void Toys::ShowPanel() {
  SearchFrame::ShowPanel();
  interface.TaskPanelHideTextPanel(Word());
}

void Toys::RestoreFind(const FoundRecord& find) {
  // A restored toy stands in its box at once, without the fade that TaskComplete gives a new find.
  if (find.task == kToyTask) scene[find.object + "_end"].SetAlpha(1);
  SearchFrame::RestoreFind(find);
}

void Toys::TaskComplete(const std::string& key) {
  const bool is_toy = key != kLostBox;
  // The object tells the toys apart, while the task is shared: a press on "ccc" is reported as
  // that toy's object under "aaa".
  cmn.HoTaskFind(ObjectOf(key), is_toy ? kToyTask : kLostBox);
  if (is_toy) {
    // The toy in the box stays at zero alpha for the first 0.65 seconds and is fully shown at
    // 1.05.
    scene[ObjectOf(key) + "_end"].Animate(
        Prop::kAlpha, {{kLandingBegin, Ease::kLinear, 0}, {kLandingEnd, Ease::kLinear, 1}});
  }
  UpdateTaskText();
}

// Every toy counts towards the one task; the lost box is a task of its own.
std::map<std::string, std::vector<std::string>> Toys::TaskObjects() const {
  std::map<std::string, std::vector<std::string>> objects = {{kLostBox, {ObjectOf(kLostBox)}}};
  for (const std::string key : kTaskKeys) objects[kToyTask].push_back(ObjectOf(key));
  return objects;
}

void Toys::GiveReward() {
  SearchFrame::GiveReward();
  // The lost box is opened by a press, never dropped. A replay has no such item.
  if (const Obj item = scene["inv_lostbox1"]; item.Exists()) item.Set(Prop::kDrag, false);
}

// The new state is recorded when the clip has ended, together with the change in the scene.
// Leaving before that keeps the toy covered in the record.
void Toys::FreeCoveredToy() {
  ld.Lock(true);
  const auto freed = [this] {
    ld.Lock(false);
    SetFreed(kCoveredToy);
    Record().state = ToSaved(ToysState{{kCoveredToy}});
  };
  ld.AnimPlay(CoverAnimation(kCoveredToy), "click_fff", freed, "aud_clk_fff_ho_busstop1");
}

// Serves both the end of the live clip and PreOpen, so it poses the last frame itself and does not
// count on the clip having played.
void Toys::SetFreed(const std::string& key) {
  scene[CoverAnimation(key)].PoseClip("click_" + key, kLastFrame);
  scene[CoverPlace(key)].Delete();
  scene[ObjectOf(key)].SetInput(true);
}

void Toys::UpdateTaskText() {
  const Obj counter = scene["txt_toys1_taskpanel_text"];
  // Five finds leave 7 to show. At twelve nothing is left, and the text for the last task takes
  // over.
  if (const int left = kToyCount - FoundCount(); left > 0) {
    counter.SetText("tsk_toys1_aaa").SetParam(0, std::to_string(left));
  } else {
    counter.SetText(kLastTaskText);
  }
}

// At exactly six live finds the lock goes on, the box closes after 1.5 seconds, and the front of
// the van fades for 0.5. The lock then comes off and the call with false sets the end state, which
// opens the back of the van to clicks.
void Toys::ItemFound6Check(bool live) {
  if (FoundCount() < kToysPerBox) return;
  // More than six means the closing belongs to an earlier find, so it is not played again.
  if (!live || FoundCount() > kToysPerBox) {
    scene[kFirstBox].PoseClip("click_box_1", kLastFrame);
    scene[kFrontOfVan].SetInput(false).SetAlpha(0);
    scene[kBackOfVan].SetInput(true);
    return;
  }
  const auto clear_front = [this] {
    scene[kFrontOfVan].AnimateTo(Prop::kAlpha, 0, kFrontFade, Ease::kLinear, [this] {
      ld.Lock(false);
      ItemFound6Check(false);
    });
  };
  // Taken before the delay and not with the clip, so no further toy can be pressed while the star
  // is still landing.
  ld.Lock(true);
  ld.StartTimer(kClosingDelay, [=, this] { ld.AnimPlay(kFirstBox, "click_box_1", clear_front, kBoxSound); });
}

// The same two halves for the second box. The end state also announces the last task and lets the
// lost box be pressed.
void Toys::ItemFound12Check(bool live) {
  if (FoundCount() < kToyCount) return;
  if (!live || FoundCount() > kToyCount) {
    scene[kSecondBox].PoseClip("click_box_2", kLastFrame);
    interface.TaskPanelShowTaskLast({.name = kLastTaskText});
    scene[ObjectOf(kLostBox)].SetInput(true);
    // The star flight belongs to the toys; the lost box goes in the standard way.
    SetStarFlight(false);
    return;
  }
  const auto closed = [this] {
    ld.Lock(false);
    ItemFound12Check(false);
  };
  ld.Lock(true);
  ld.StartTimer(kClosingDelay, [=, this] {
    ld.SoundSfx(kBoxSound);  // Doubled by the clip's own: the last box shuts louder.
    ld.AnimPlay(kSecondBox, "click_box_2", closed, kBoxSound);
  });
}

void Toys::SetStarFlight(bool on) {
  // With no such panel among the modules the call does nothing.
  if (auto* panel = modules.Find<IntTaskpanelImpl>()) {
    panel->SetHoOptions({.TASK_ANIM_FLY_MODE = on ? FlyMode::kStar : FlyMode::kStandard});
  }
}

}  // namespace sb
