/*
 * Runs two tutorial boxes: a yes-or-no question, and a mini-game box that is held back until the
 * question's event is done. Init fills the records and has to run before Offer, which looks them
 * up by key. Show keeps the record on screen in current_ and its button handlers in answers_; Hide
 * empties current_ and retires that record. A yes leads through Hide and a short timer to the
 * mini-game box, while a no ends in Disable.
 */
#include "levels/levelext/tutorials.h"

#include <algorithm>
#include <utility>

#include "game/hubs.h"
#include "game/interface/part_names.h"

namespace sb {
namespace {

constexpr char kQuestion[] = "tutorial_question";
constexpr char kMiniGame[] = "tutorial_mg2";

// The pause between a "yes" to the question and the next box, with the input held.
constexpr float kAfterQuestion = 0.3f;

std::vector<TutorialRecord> BonusTutorialRecords() {
  // The question has to be unchecked: IsWanted asks for the question's own event, so a checked one
  // would be retired before it was ever shown.
  return {
      {.key = kQuestion, .pos = {500, 280}, .unchecked = true, .lock = true},
      {.key = kMiniGame, .pos = {369, 450}, .arrows = {{{-170, 220}, 2.61f}}, .special = true},
  };
}

}  // namespace

void BonusTutorials::Init() {
  records_ = BonusTutorialRecords();
  // current_ points into records_, so it must not outlive a refill of the table.
  current_ = nullptr;
  for (const TutorialRecord& record : records_) {
    game.tutorial_progress.push_back(record.key);
    game.progress_names.push_back(record.key);
  }
}

void BonusTutorials::Offer(const std::string& key) {
  if (key == kQuestion) return OfferQuestion();
  if (key == kMiniGame) return OfferMiniGame();
  engine.log.Error("Error: there is no tutorial " + key);
}

// The harder modes go without tutorials.
void BonusTutorials::OfferQuestion() {
  const GameMode mode = common.GetGameMode();
  if (mode != GameMode::kCasual && mode != GameMode::kCustom) return Disable();
  if (mode == GameMode::kCustom && !profile_state.gamemode_custom.tutorial) {
    RetireAll(true);
  }
  // Show skips IsWanted for an unchecked record, so whether the question is already done is tested
  // here.
  if (const TutorialRecord* question = Find(kQuestion); question && !cmn.IsEventDone(kQuestion))
    Show(*question);
}

void BonusTutorials::OfferMiniGame() {
  if (const TutorialRecord* record = Find(kMiniGame); record && cmn.IsEventDone(kQuestion)) Show(*record);
}

void BonusTutorials::Show(const TutorialRecord& record) {
  if (!record.unchecked && !IsWanted(record)) return Retire(record.key);
  const GameMode mode = common.GetGameMode();
  // The record's gamemode_custom is a pointer to a member of the custom settings; null means that
  // the record has no switch of its own.
  const bool switched_off = record.gamemode_custom && mode == GameMode::kCustom &&
                            !(profile_state.gamemode_custom.*record.gamemode_custom);
  if (record.gamemodeoff == mode || switched_off) return Retire(record.key);
  current_ = &record;
  if (record.key == kQuestion) {
    answers_ = {.click = [this] { AcceptQuestion(); }, .click_no = [this] { DeclineQuestion(); }};
  } else {
    answers_ = {.click = [this] { Hide(); }};
  }
  if (record.lock_widgets) {
    interface.WidgetSetInput(InterfaceWidget_BtnMenu, false);
    interface.WidgetSetInput(InterfaceWidget_BtnMap, false);
  }
  interface.TutorialShow("str_" + record.key,
                         {.block_input = record.lock, .pos = record.pos, .arrows = record.arrows});
}

// Wanted when not yet done and the player has answered the question. Switched off, it counts as done.
bool BonusTutorials::IsWanted(const TutorialRecord& record) {
  if (common.GetGameMode() == GameMode::kCustom && !profile_state.gamemode_custom.tutorial)
    Retire(record.key);
  return !cmn.IsEventDone(record.key) && cmn.IsEventDone(kQuestion);
}

void BonusTutorials::Hide() {
  // Emptying current_ first makes a second Hide return at once.
  const TutorialRecord* record = std::exchange(current_, nullptr);
  if (!record) return;
  Retire(record->key);
  if (record->lock_widgets) {
    interface.WidgetSetInput(InterfaceWidget_BtnMenu, true);
    interface.WidgetSetInput(InterfaceWidget_BtnMap, true);
  }
  interface.TutorialHide();
}

void BonusTutorials::AcceptQuestion() {
  // Hide retires the question before the timer is started, since OfferMiniGame shows nothing until
  // that event is done.
  Hide();
  common_impl.Lock(true);
  ld.StartTimer(
      kAfterQuestion, [this] { OfferMiniGame(); }, /*lock=*/true);
}

void BonusTutorials::DeclineQuestion() {
  interface.TutorialHide();
  Disable();
}

void BonusTutorials::Disable() {
  current_ = nullptr;
  RetireAll(true);
}

void BonusTutorials::DisableStandard() {
  if (const TutorialRecord* record = std::exchange(current_, nullptr)) Retire(record->key);
  RetireAll(false);
}

const TutorialRecord* BonusTutorials::Find(const std::string& key) const {
  const auto record = std::ranges::find(records_, key, &TutorialRecord::key);
  return record == records_.end() ? nullptr : &*record;
}

}  // namespace sb
