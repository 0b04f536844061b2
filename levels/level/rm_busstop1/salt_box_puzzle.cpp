#include "levels/level/rm_busstop1/salt_box_puzzle.h"

#include "game/hubs.h"

namespace sb {

SaltBoxPuzzle::SaltBoxPuzzle(const steps::Section& zone)
    : ZoneMiniGame(zone, {"use_boltcutter"}, Setting::kInPlace), view_(zone.GetStage()) {}

void SaltBoxPuzzle::Build() {
  board_ = SavedBoard<SaltBoxBoard>([](const SaltBoxBoard& board) { return board.IsValid(); });
  view_.Build(board_);
  for (int point = 1; point <= SaltBoxBoard::kPoints; ++point) {
    const auto hover = [this, point](bool inside) {
      ld.ShCur(inside ? CURSOR_GET : CURSOR_DEFAULT);
      view_.Light(point, inside || point == board_.point);
    };
    scene[SaltBoxView::Stud(point)]
        .On(Event::kPress, [this, point] { Press(point); })
        .On(Event::kEnter, [hover] { hover(true); })
        .On(Event::kLeave, [hover] { hover(false); });
  }
}

void SaltBoxPuzzle::Press(int point) {
  if (!common_impl.Lock(true)) return;
  const int from = board_.point;
  if (const std::optional<int> line = board_.MoveTo(point)) {
    view_.ShowMove(*line, from, point, [this] { EndMove(); });
  } else {
    view_.ShowRefusal(point, [this] { EndMove(); });
  }
}

void SaltBoxPuzzle::ResetBoard() {
  if (board_ == SaltBoxBoard()) return view_.BlinkPoints([this] { EndMove(); });
  Replace(SaltBoxBoard());
}

void SaltBoxPuzzle::SkipBoard() { Replace(SaltBoxBoard::Solved()); }

void SaltBoxPuzzle::Replace(const SaltBoxBoard& board) {
  view_.Light(board_.point, false);
  board_ = board;
  view_.ShowBoard(board_, [this] { EndMove(); });
}

// The solved board is saved only after the win, so that quitting during it leaves a move to be made.
void SaltBoxPuzzle::EndMove() {
  if (board_.IsSolved()) return Win();
  view_.Light(board_.point, true);
  Save();
  common_impl.Lock(false);
}

}  // namespace sb
