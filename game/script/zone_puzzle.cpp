/*
 * Ties a puzzle's board to the step that finishes it and to the zone it is played in. `Define`
 * registers the step and hooks the zone's opening, `Unlock` runs with the prerequisites and acts
 * once the last is done, and the board is built on demand. Resets, skips and wins found on opening
 * take the general lock as their last check, so a failed check does not leave it held. The
 * callbacks keep `this`, so the puzzle has to outlive them.
 */
#include "game/script/zone_puzzle.h"

#include <string_view>
#include <utility>

#include "game/core/step_names.h"
#include "game/hubs.h"
#include "game/script/puzzle_tools.h"

namespace sb {

ZonePuzzle::ZonePuzzle(const steps::Section& zone, std::string step, steps::Names prerequisites)
    : Service(zone.GetStage()),
      zone_(zone),
      step_(std::move(step)),
      prerequisites_(std::move(prerequisites)) {}

bool ZonePuzzle::IsWon() const { return ld.CheckRequirements(step_); }
bool ZonePuzzle::PrerequisitesDone() const { return ld.CheckRequirements(prerequisites_); }
bool ZonePuzzle::IsPlayable() const { return PrerequisitesDone() && !IsWon(); }

void ZonePuzzle::BuildOnce() {
  // `built_` is set before `Build` runs, so a call back into here from `Build` does nothing.
  if (!std::exchange(built_, true)) Build();
}

bool ZonePuzzle::TakeLock() const { return common_impl.Lock(true); }
void ZonePuzzle::ReleaseLock() const { common_impl.Lock(false); }

void ZonePuzzle::Win() const { zone_.GetStage().owner.RunAction(step_); }

std::string ZonePuzzle::ClickPlace() const { return "gfx_" + Word() + "_" + step_ + "_zone"; }

void ZonePuzzle::OnPress(const std::string& object, Callback press) const {
  BindPiece(*this, object, std::move(press));
}

void ZonePuzzle::SaveState(SavedValue state) const { WritePuzzleState(*this, step_, std::move(state)); }

ZoneMiniGameBase::ZoneMiniGameBase(const steps::Section& zone, steps::Names prerequisites, Setting setting)
    : ZonePuzzle(zone, WinStepOf(zone.Word()), std::move(prerequisites)), setting_(setting) {}

void ZoneMiniGameBase::Define(steps::ClickRow win) {
  win.before.insert(win.before.begin(), [this] { PutAway(); });
  Zone().Win(win);
  // The board is built before the opening and checked after it, so a board restored at the answer
  // goes on to its win.
  Zone().OnPreOpen({[this] {
    ShowHudInPlace();
    BuildOnce();
  }});
  Zone().OnOpen({[this] { WinIfAtAnswer(); }});
}

void ZoneMiniGameBase::WinOnce() {
  if (!std::exchange(winning_, true)) Win();
}

void ZoneMiniGameBase::WinIfAtAnswer() {
  // The order matters: `AtAnswer` needs a built board, and the lock comes last because nothing
  // here would release it after a failed check.
  if (IsBuilt() && IsPlayable() && AtAnswer() && TakeLock()) WinOnce();
}

steps::Effect ZoneMiniGameBase::Unlock() {
  return steps::Effect([this](const steps::Stage& stage) {
    // Checked when the effect runs, not when it is made: with two prerequisites, the first finds
    // the puzzle not playable yet and the second enables it.
    if (!IsPlayable()) return;
    steps::Enable(ClickPlace())(stage);
    if (setting_ == Setting::kOverlay) ld.mmgZoomInit(StepName());
  });
}

steps::Act ZoneMiniGameBase::Enter() {
  return [this] {
    if (!IsPlayable()) return;
    BuildOnce();
    ShowHudInPlace();
    if (setting_ == Setting::kOverlay) ld_impl.mmgZoomShow(StepName());
  };
}

void ZoneMiniGameBase::Reset() {
  if (IsBuilt() && !IsWon() && common_impl.Lock(true)) ResetBoard();
}

void ZoneMiniGameBase::Skip() {
  if (!IsBuilt() || IsWon() || !common_impl.Lock(true)) return;
  // Set before `SkipBoard`, whose end asks `WonBySkip` when it saves; set later, the solved layout
  // could overwrite the player's board.
  skip_won_ = true;
  SkipBoard();
}

void ZoneMiniGameBase::ShowHudInPlace() {
  if (setting_ == Setting::kInPlace && IsPlayable()) cmn.MiniGameShow(Word());
}

void ZoneMiniGameBase::PutAway() {
  // The skip button counts a skip against the stand-alone games only: a game inside a zone won by its skip
  // is told as skipped, and its win counts like any other.
  if (!WonBySkip() || ReportsSkippedWin()) interface_impl.ShowMgAchievements();
  if (setting_ == Setting::kInPlace) {
    cmn.MiniGameHide(Word(), WinSound::kPlay);
  } else if (scene["obj_" + Word() + "_" + StepName() + "_zoom"].Input()) {
    ld_impl.mmgZoomShow(StepName());
  }
}

InteractivePuzzleBase::InteractivePuzzleBase(const steps::Section& zone, steps::Names prerequisites)
    : InteractivePuzzleBase(
          zone, std::move(prerequisites),
          {.step = InteractiveStepOf(zone.Word()), .root = "obj_" + zone.Word() + "_interactive_root"}) {}

InteractivePuzzleBase::InteractivePuzzleBase(const steps::Section& zone, steps::Names prerequisites,
                                             OwnNames names)
    : ZonePuzzle(zone, std::move(names.step), std::move(prerequisites)), root_(std::move(names.root)) {}

void InteractivePuzzleBase::Define(steps::ClickRow completion) {
  // The row's name goes without the prefix: "clk_safeint" becomes "safeint". Four characters are
  // cut whatever they are, so a step name given through `OwnNames` must start with "clk_" too.
  completion.name = StepName().substr(std::string_view("clk_").size());
  completion.pressable = false;
  completion.hint = [this] {
    if (IsBuilt()) ShowHint();
  };
  // Filled in because a click row without an energy would be asked for "clk".
  completion.energy = completion.energy.value_or(steps::Energy::kNone);
  completion.logic.push_back(steps::SetInput(Root(), false));
  Zone().Click(completion);
  Zone().OnOpen({[this] { EndIfSolved(); }});
}

void InteractivePuzzleBase::EndIfSolved() {
  if (cmn.ActiveProgressType() == ProgressType::kExp) return;
  BuildIfReady();
  if (IsBuilt() && AtAnswer() && IsPlayable() && TakeLock()) Finish();
}

steps::Effect InteractivePuzzleBase::Unlock() {
  return steps::Effect([this](const steps::Stage& stage) {
    if (cmn.ActiveProgressType() == ProgressType::kExp) return;
    // Only the click place depends on the win; a puzzle already won is still built, with its
    // root's input off.
    if (IsPlayable()) steps::Enable(ClickPlace())(stage);
    BuildIfReady();
  });
}

void InteractivePuzzleBase::BuildIfReady() {
  if (IsBuilt() || !PrerequisitesDone()) return;
  BuildOnce();
  scene[Root()].SetInput(!IsWon() && cmn.ActiveProgressType() != ProgressType::kExp);
}

}  // namespace sb
