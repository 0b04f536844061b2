/*
 * Plays the three by three picture: an arrow press becomes a move, ShowMove slides one row or
 * column, and ShowBoard fades whole boards out and in for a reset or a skip. The pieces are
 * sprites that travel between cell positions measured in Build, and the board says which sprite
 * belongs in which cell. Both animations use Show to settle the pieces in their new cells, and
 * both report their end through the done callback.
 */
#include "levels/level/rm_townpark2/sliding_picture.h"

#include <utility>

#include "game/hubs.h"

namespace sb {
namespace {

constexpr float kMoveTime = 0.2f;
constexpr float kPressIn = 0.02f;
constexpr float kPressHeld = 0.18f;
constexpr float kPressedShade = 0.4f;
constexpr float kPressedScale = 0.8f;
constexpr float kLightTime = 0.3f;
constexpr float kHalfChange = 0.6f;      // Out, then in, for a reset or a skip.
constexpr float kPieceChange = 1.f / 3;  // Each piece takes this long...
constexpr float kStagger = 1.f / 30;     // ...and starts this much after the one before it.
constexpr float kSolvedShown = 0.5f;     // The whole picture stays up this long before its overlay closes.
constexpr int kMoveSounds = 3;
constexpr char kWrap[] = "spr_kioskdoor2_picture0";

std::string Piece(int number) { return "spr_kioskdoor2_picture" + std::to_string(number); }

const char* Word(SlidingPictureRules::Direction direction) {
  switch (direction) {
    case SlidingPictureRules::Direction::kUp:
      return "up";
    case SlidingPictureRules::Direction::kDown:
      return "down";
    case SlidingPictureRules::Direction::kLeft:
      return "left";
    case SlidingPictureRules::Direction::kRight:
      // Right leaves the switch for the return below, so the function ends with a value on every
      // path.
      break;
  }
  return "right";
}

std::string Arrow(SlidingPictureRules::Direction direction, int line) {
  return std::string("spr_kioskdoor2_arrow_") + Word(direction) + "_" + std::to_string(line);
}

}  // namespace

// The picture needs both eyes in, the same two steps whose group unlocks it in TownPark.
SlidingPicture::SlidingPicture(const steps::Section& zone)
    : ZoneMiniGame(zone, {"use_greeneye", "use_blueeye"}, Setting::kOverlay) {}

// The cells have to be measured before Show moves any piece; measured later, they would record a
// shuffled layout.
void SlidingPicture::Build() {
  // The scene lays the pieces out solved, so piece n shows where cell n of the reading order is.
  for (int row = 0; row < Rules::kSize; ++row) {
    for (int column = 0; column < Rules::kSize; ++column)
      cells_[row][column] = scene[Piece(Rules::kSolved[row][column])].Pos();
  }
  // The vectors from one cell to the next, down and across. ShowMove uses them to reach the places
  // just outside the grid, which have no cell of their own.
  row_pitch_ = Cell(1, 0) - Cell(0, 0);
  column_pitch_ = Cell(0, 1) - Cell(0, 0);
  LoadBoard();
  for (const Direction direction : {Direction::kUp, Direction::kDown, Direction::kLeft, Direction::kRight}) {
    for (int line = 1; line <= Rules::kSize; ++line) BindArrow(direction, line);
  }
  Show(board_);
}

// The player sees the picture whole before the overlay goes; the lock of the last move holds meanwhile.
void SlidingPicture::EndMove() {
  if (!IsSolved()) return ZoneMiniGame::EndMove();
  ld.StartTimer(kSolvedShown, [this] { ZoneMiniGame::EndMove(); });
}

void SlidingPicture::BindArrow(Direction direction, int line) {
  const std::string arrow = Arrow(direction, line);
  // Both hover handlers keep their own copy of this, arrow name included, since they run long
  // after BindArrow returns.
  const auto light = [this, arrow](bool on) {
    ld.ShCur(on ? CURSOR_HAND : CURSOR_DEFAULT);
    scene[arrow + "_light"].AnimateTo(Prop::kAlpha, on ? 1 : 0, kLightTime);
  };
  scene[arrow]
      .SetInput(true)
      .On(Event::kPress,
          [this, direction, line] {
            PlayMove({direction, line});
          })
      .On(Event::kEnter, [light] { light(true); })
      .On(Event::kLeave, [light] { light(false); });
}

// Puts a board up at once, without animation. Scale and alpha are reset too, because Change leaves
// the pieces shrunk and transparent, and the spare piece is hidden because no resting board uses
// it.
void SlidingPicture::Show(const Board& board) {
  scene[kWrap].SetVisible(false);
  for (int row = 0; row < Rules::kSize; ++row) {
    for (int column = 0; column < Rules::kSize; ++column) {
      scene[Piece(board[row][column])].SetPos(Cell(row, column)).SetScale(1).SetAlpha(1);
    }
  }
}

void SlidingPicture::Press(const std::string& arrow) const {
  const Color shade{kPressedShade, kPressedShade, kPressedShade};
  const Color white{1, 1, 1};
  // The key times count from the start, not from the key before: down by 0.02 s, held until 0.18
  // s, and back at 0.2 s, together with the end of the slide.
  scene[arrow].Animate(kColor, {{0, Ease::kInOut, white},
                                {kPressIn, Ease::kInOut, shade},
                                {kPressHeld, Ease::kInOut, shade},
                                {kMoveTime, Ease::kInOut, white}});
  const Vec2 pressed{kPressedScale, kPressedScale};
  scene[arrow].Animate(kScale, {{0, Ease::kInOut, Vec2{1, 1}},
                                {kPressIn, Ease::kInOut, pressed},
                                {kPressHeld, Ease::kInOut, pressed},
                                {kMoveTime, Ease::kInOut, Vec2{1, 1}}});
}

void SlidingPicture::ShowMove(const Board& /*from*/, const Move& move, const Board& to, Callback done) {
  const bool vertical = Rules::IsVertical(move.direction);
  const int sign = Rules::Sign(move.direction);
  const Vec2 pitch = vertical ? row_pitch_ : column_pitch_;
  // One cell's travel in the direction of the move, negated for up and left.
  const Vec2 step = sign > 0 ? pitch : Vec2{} - pitch;
  ld.SoundSfx(std::string("aud_clk_") + (vertical ? "up_down" : "right_left") +
              std::to_string(engine.random.Int(1, kMoveSounds)) + "_mmg_kioskdoor2");
  Press(Arrow(move.direction, move.line));

  const int fixed = move.line - 1;
  const int receiving = sign > 0 ? 0 : Rules::kSize - 1;  // The cell that the wrapped piece comes into.
  // The board passed in is already moved, so each cell names the piece that must arrive there.
  // Moving row 1 of the default board right turns 7, 1, 9 into 9, 7, 1: pieces 7 and 1 slide one
  // cell right to their targets, while 9 takes the other branch.
  for (int along = 0; along < Rules::kSize; ++along) {
    const int row = vertical ? along : fixed;
    const int column = vertical ? fixed : along;
    const Obj piece = scene[Piece(to[row][column])];
    const Vec2 target = Cell(row, column);
    if (along == receiving) {
      // The wrapped piece is seen twice. The spare copies its picture and starts one step before
      // the receiving cell, while the real sprite slides out over the far edge.
      scene[kWrap].SetRes(piece.Res()).SetVisible(true).SetPos(target - step);
      piece.Animate(kPos, Tween(piece.Pos(), piece.Pos() + step, kMoveTime, Ease::kInOut));
    } else {
      piece.Animate(kPos, Tween(piece.Pos(), target, kMoveTime, Ease::kInOut));
    }
  }
  // The spare piece's slide ends the move; then every piece stands in its cell again.
  const Vec2 landing = Cell(vertical ? receiving : fixed, vertical ? fixed : receiving);
  scene[kWrap].Animate(kPos, Tween(landing - step, landing, kMoveTime, Ease::kInOut),
                       [this, to, done = std::move(done)]() mutable {
                         // Show brings the real sprite back from outside the grid and hides the
                         // spare lying in the same cell. It comes before done, so whatever follows
                         // the move finds the pieces in place.
                         Show(to);
                         Invoke(std::move(done));
                       });
}

void SlidingPicture::ShowBoard(const Board& from, const Board& to, Callback done) {
  ld.SoundSfx(to == Rules::kSolved ? "aud_skip_mmg_kioskdoor2" : "aud_reset_mmg_kioskdoor2");
  Change(from, 1, 0, {});
  // The wait matches the first half exactly: the ninth piece starts its delay at 8/30 s and takes
  // 1/3 s, which makes 0.6 s. The pieces therefore change cells once they have faded out.
  ld.StartTimer(kHalfChange, [this, to, done = std::move(done)]() mutable {
    Show(to);
    Change(to, 0, 1, std::move(done));
  });
}

// Every piece of the board shrinks and fades, or comes back, one after another in reading order.
void SlidingPicture::Change(const Board& board, float from, float to, Callback done) const {
  int k = 0;
  for (const auto& row : board) {
    for (const int number : row) {
      // The extra 0.01 s keeps the first piece from having two keys at time 0; its keys fall at 0,
      // 0.01 and 0.333 s.
      const float start = 0.01f + static_cast<float>(k) * kStagger;
      const float end = static_cast<float>(k) * kStagger + kPieceChange;
      const Obj piece = scene[Piece(number)];
      piece.Animate(kScale, {{0, Ease::kInOut, Vec2{from, from}},
                             {start, Ease::kInOut, Vec2{from, from}},
                             {end, Ease::kInOut, Vec2{to, to}}});
      // The counter moves on here, after both times have been worked out from it. The ninth piece
      // ends last, so its fade carries the callback for the whole change.
      const bool last = ++k == Rules::kSize * Rules::kSize;
      piece.Animate(Prop::kAlpha,
                    {{0, Ease::kInOut, from}, {start, Ease::kInOut, from}, {end, Ease::kInOut, to}},
                    last ? std::move(done) : Callback{});
    }
  }
}

}  // namespace sb
