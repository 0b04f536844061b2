#include "levels/level/rm_toystoreyard1/chalk_puzzle.h"

#include <string>
#include <utility>

#include "game/hubs.h"

namespace sb {
namespace {

constexpr char kJudgeTimer[] = "tmr";
constexpr float kMarkFade = 0.21f;
constexpr float kJudgeDelay = 0.09f;

std::string MarkNode(int cell) { return "obj_childrenstown1_" + std::to_string(cell); }
std::string ClickArea(int cell) { return MarkNode(cell) + "_click"; }

}  // namespace

ChalkPuzzle::ChalkPuzzle(const steps::Section& zone) : InteractivePuzzle(zone, {"use_chalk"}) {
  const steps::Act show_start = [this] {
    if (IsPlayable()) scene[kAnimation].PoseClip(kStartClip, steps::kLastFrame);
  };
  zone.OnPreOpen({show_start, [this] { BuildIfReady(); }});
  zone.OnPreClose({show_start});

  // The step can be refused for want of energy, so a solved board also tries again at a press on it.
  OnPress(ClickPlace(), [this] { FinishIfSolved(); });
}

void ChalkPuzzle::Build() {
  if (IsWon()) {
    board_ = ChalkBoard::Solved();
  } else {
    LoadBoard();
  }
  Show(board_);
  if (IsSolved()) return;
  for (int cell = 1; cell <= ChalkBoard::kCells; ++cell) {
    if (!board_.IsEmpty(cell)) continue;
    scene[ClickArea(cell)].SetInput(true);
    OnPress(ClickArea(cell), [this, cell] { PlayMove(cell); });
  }
}

void ChalkPuzzle::ShowHint() { common_impl.HintShowAnm(MarkNode(ChalkBoard::kWinningCell) + "_dop"); }

void ChalkPuzzle::Show(const ChalkBoard& board) {
  for (int cell = 1; cell <= ChalkBoard::kCells; ++cell) {
    scene[MarkNode(cell)].StopAnimations().SetAlpha(1).SetVisible(!board.IsEmpty(cell));
  }
}

void ChalkPuzzle::ShowBoard(const ChalkBoard& /*from*/, const ChalkBoard& to, Callback done) {
  Show(to);
  Invoke(std::move(done));
}

// The cross is drawn whatever the rules made of it, and wiped off when they did not keep it.
void ChalkPuzzle::ShowMove(const ChalkBoard& /*from*/, const Move& cell, const ChalkBoard& to,
                           Callback done) {
  const auto judge = [this, to, done = std::move(done)] {
    if (to.IsSolved()) {
      ld.SoundSfx("aud_use_chalk_finish_toystoreyard1");
    } else {
      ld.SoundSfx("aud_use_chalk_wrong_toystoreyard1");
      Show(to);
    }
    Invoke(done);
  };
  scene[MarkNode(cell)].SetVisible(true).SetAlpha(0).AnimateTo(
      Prop::kAlpha, 1, kMarkFade, Ease::kLinear,
      [this, judge] { ld.StartTimer(kJudgeTimer, kJudgeDelay, judge); });
}

// A zone closed since would stand still, and its clip would never release the lock.
bool ChalkPuzzle::CanFinish() const {
  return IsPlayable() && IsSolved() && common_impl.GetCurrentPlace() == "zz_" + Word();
}

void ChalkPuzzle::Finish() {
  if (!CanFinish()) return ReleaseLock();
  PlayFinish();
}

void ChalkPuzzle::FinishIfSolved() {
  if (!CanFinish()) return;
  TakeLock();
  PlayFinish();
}

void ChalkPuzzle::PlayFinish() {
  scene[Root()].SetInput(false);
  const Callback finish = [this] {
    ReleaseLock();
    Win();
  };
  ld.AnimPlay(kAnimation, kFinishClip, finish, "aud_use_chalk_toystoreyard1");
}

}  // namespace sb
