/*
 * Takes a tutorial box from offer to answer. Offer finds the record, IsDue tells whether its
 * moment has come and IsWanted whether this player should see it; then Show puts it up or Retire
 * ends it unseen. The box on screen is current_, a pointer into records_, so that list must stay
 * unchanged after Init. Release undoes what Show has locked or held, whichever way the box goes.
 */
#include "levels/level/tutorials.h"

#include <algorithm>
#include <utility>

#include "game/hubs.h"
#include "game/interface/inventory/inventory_names.h"
#include "game/interface/part_names.h"

namespace sb {
namespace {

// The tutorials with a rule of their own.
constexpr char kQuestion[] = "tutorial_question";
constexpr char kZones[] = "tutorial_zz";
constexpr char kMiniGame[] = "tutorial_mg";
constexpr char kTask[] = "tutorial_task";
constexpr char kAchievement[] = "tutorial_ach";
constexpr char kMap[] = "tutorial_map2";

constexpr float kNotificationSlideTime = 0.7f;
constexpr float kNarrowScreenArrowShift = 171;

}  // namespace

void Tutorials::Init() {
  records_ = StoryTutorials();
  for (const TutorialRecord& record : records_) {
    game.tutorial_progress.push_back(record.key);
    game.progress_names.push_back(record.key);
  }
  cmn.AddSubscriber("show_map_tutorial", [this] { Offer(kMap); });
}

void Tutorials::Offer(const std::string& key) {
  const auto record = std::ranges::find(records_, key, &TutorialRecord::key);
  if (record == records_.end()) return engine.log.Error("Error: there is no tutorial " + key);

  const GameMode mode = common.GetGameMode();
  if (key == kQuestion && (mode == GameMode::kAdvanced || mode == GameMode::kHardcore || AreSwitchedOff())) {
    return Disable();
  }
  // A tutorial that is not due stays undone and can be offered again, while one that is due but
  // unwanted is retired.
  if (!IsDue(*record)) return;
  engine.log.Trace(key);
  if (IsWanted(*record)) {
    Show(*record);
  } else {
    Retire(key);
  }
}

bool Tutorials::IsDue(const TutorialRecord& record) const {
  if (record.dormant || !ld.CheckRequirements(record.after)) return false;
  if (!record.before.empty() && cmn.IsEventDone(record.before)) return false;
  return record.collectible.empty() || scene[record.collectible].Input();
}

bool Tutorials::IsWanted(const TutorialRecord& record) const {
  // The question has to pass here, since the next line refuses a tutorial until the question is
  // done.
  if (record.unchecked) return true;
  if (AreSwitchedOff() || cmn.IsEventDone(record.key) || !cmn.IsEventDone(kQuestion)) return false;
  if (record.key == kZones && panel_notification_on_screen_) return false;
  const GameMode mode = common.GetGameMode();
  if (record.gamemodeoff == mode) return false;
  return mode != GameMode::kCustom || !record.gamemode_custom ||
         profile_state.gamemode_custom.*record.gamemode_custom;
}

bool Tutorials::AreSwitchedOff() const {
  return common.GetGameMode() == GameMode::kCustom && !profile_state.gamemode_custom.tutorial;
}

TutorialOptions Tutorials::LayOut(const TutorialRecord& record) const {
  const float margin = interface.GetWideMargin();
  TutorialArrows arrows = record.arrows;
  if (!record.item.empty()) arrows.front().pos.x += scene[SlotOf(record.item)].X();
  if (record.key == kMiniGame && margin == 0) arrows.front().pos.x += kNarrowScreenArrowShift;
  // With a margin of 100, an edge of 1 moves a box from 580 to 680, and an edge of -1 moves one
  // from 350 to 250.
  const Vec2 pos{record.pos.x + static_cast<float>(record.edge) * margin, record.pos.y};
  return {.block_input = record.lock, .pos = pos, .arrows = std::move(arrows)};
}

void Tutorials::Show(const TutorialRecord& record) {
  // The box being replaced gives up its locks first; done later, this would undo the new one's.
  Release();
  current_ = &record;
  answers_ = {.click = [this] { Confirm(); }};
  if (record.lock_widgets) SetWidgetsInput(false);
  interface.TutorialShow("str_" + record.key, LayOut(record));

  // The task button sits in the bar, and an achievement's notice would leave before it is explained.
  if (record.key == kTask) interface.InventoryTempLock(true);
  if (record.key == kAchievement) {
    ld.StartTimer(kNotificationSlideTime, [this] {
      // The box may have been answered or replaced during the slide, and a notice held then would
      // have no Release of its own to let it go.
      if (current_ && current_->key == kAchievement) HoldNotification(true);
    });
  }
}

void Tutorials::Confirm() {
  // The key is copied because Release clears current_, and the follow-ups below still need it.
  // Retire must also come before them: tutorial_dialog waits for tutorial_question to be done.
  const std::string key = current_->key;
  Retire(key);
  Release();
  interface.TutorialHide();

  if (key == kQuestion) Offer("tutorial_dialog");
  if (key == "tutorial_deploy") Offer(kZones);
  if (key == kMap) Retire("tutorial_map1");
}

void Tutorials::Disable() {
  Release();
  RetireAll(true);
}

void Tutorials::DisableStandard() {
  // The box on screen is retired by its own key before Release forgets which one it was.
  if (current_) Retire(current_->key);
  Release();
  RetireAll(false);
}

void Tutorials::Release() {
  const TutorialRecord* record = std::exchange(current_, nullptr);
  if (!record) return;
  if (record->lock_widgets) SetWidgetsInput(true);
  if (record->key == kTask) interface.InventoryTempLock(false);
  if (panel_notification_on_screen_) HoldNotification(false);
}

void Tutorials::SetWidgetsInput(bool on) {
  interface.WidgetSetInput(InterfaceWidget_BtnMenu, on);
  interface.WidgetSetInput(InterfaceWidget_BtnMap, on);
}

void Tutorials::HoldNotification(bool hold) {
  panel_notification_on_screen_ = hold;
  // The notice may already have gone, and its timer with it, so the timer is checked before it is
  // paused or resumed.
  if (const Obj timer = scene[kNotificationTimer]; timer.Exists()) timer.SetPlaying(!hold);
}

}  // namespace sb
