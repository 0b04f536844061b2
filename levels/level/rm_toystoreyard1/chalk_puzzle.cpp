#include "levels/level/rm_toystoreyard1/chalk_puzzle.h"

#include <string>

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

  // The step can be refused for want of energy, so a solved board tries again at each opening and press.
  zone.OnOpen({[this] { FinishIfSolved(); }});
  OnPress(ClickPlace(), [this] { FinishIfSolved(); });
}

void ChalkPuzzle::Build() {
  board_ = IsWon() ? ChalkBoard::Solved()
                   : SavedBoard<ChalkBoard>([](const ChalkBoard& board) { return board.IsValid(); });
  Draw();
  if (board_.IsSolved()) return;
  for (int cell = 1; cell <= ChalkBoard::kCells; ++cell) {
    if (!board_.IsEmpty(cell)) continue;
    scene[ClickArea(cell)].SetInput(true);
    OnPress(ClickArea(cell), [this, cell] { Move(cell); });
  }
}

void ChalkPuzzle::ShowHint() { common_impl.HintShowAnm(MarkNode(ChalkBoard::kWinningCell) + "_dop"); }

void ChalkPuzzle::Draw() {
  for (int cell = 1; cell <= ChalkBoard::kCells; ++cell) {
    scene[MarkNode(cell)].StopAnimations().SetAlpha(1).SetVisible(!board_.IsEmpty(cell));
  }
}

void ChalkPuzzle::Move(int cell) {
  if (!board_.Place(cell)) return;
  scene[MarkNode(cell)].SetVisible(true).SetAlpha(0).AnimateTo(
      Prop::kAlpha, 1, kMarkFade, Ease::kLinear,
      [this] { ld.StartTimer(kJudgeTimer, kJudgeDelay, [this] { Judge(); }); });
}

void ChalkPuzzle::Judge() {
  if (board_.IsSolved()) {
    SaveBoard(board_);
    ld.SoundSfx("aud_use_chalk_finish_toystoreyard1");
    return FinishIfSolved();
  }
  ld.SoundSfx("aud_use_chalk_wrong_toystoreyard1");
  ForgetBoard();
  board_ = {};
  Draw();
}

void ChalkPuzzle::FinishIfSolved() {
  // A zone closed during the move stands still, and its clip would never release the lock.
  if (!IsPlayable() || !board_.IsSolved() || common_impl.GetCurrentPlace() != "zz_" + Word()) return;
  common_impl.Lock(true);
  scene[Root()].SetInput(false);
  const Callback finish = [this] {
    common_impl.Lock(false);
    Win();
  };
  ld.AnimPlay(kAnimation, kFinishClip, finish, "aud_use_chalk_toystoreyard1");
}

}  // namespace sb
