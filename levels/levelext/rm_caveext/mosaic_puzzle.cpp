#include "levels/levelext/rm_caveext/mosaic_puzzle.h"

#include <array>
#include <cmath>
#include <utility>

#include "game/hubs.h"

namespace sb {
namespace {

constexpr char kBoard[] = "obj_mosaicext_interactive_zoom";
constexpr char kSlideSound[] = "aud_clk_tocken1ext_mmg_mosaicintext";
constexpr float kSlideTime = 0.3f;
// The cells of the carved frame, within the board: the stones are not quite evenly set.
constexpr std::array<float, MosaicRules::kSize> kColumnX = {-89, 0, 88};
constexpr std::array<float, MosaicRules::kSize> kRowY = {-92, -3, 86};

Vec2 Cell(int row, int column) { return {kColumnX.at(column), kRowY.at(row)}; }

}  // namespace

MosaicPuzzle::MosaicPuzzle(const steps::Section& zone)
    : ZoneMiniGame(zone, {"use_mosaicpiecesext"}, Setting::kInPlace) {}

std::string MosaicPuzzle::Tile(int number) { return "spr_mosaicext_interactive_" + std::to_string(number); }

std::string MosaicPuzzle::RoomTile(int number) {
  return "spr_caveext_zz_mosaic_tile_" + std::to_string(number);
}

// Building early loads the saved board and lays it out in both pictures; the zone's tiles still take no
// press until the step's own look lets them.
steps::Effect MosaicPuzzle::FollowInRoom() {
  References tiles;
  for (int tile = 0; tile < Rules::kSize * Rules::kSize; ++tile) tiles.push_back({.name = RoomTile(tile)});
  return steps::Effect(
      [this](const steps::Stage& /*stage*/) {
        if (!IsWon()) BuildOnce();
      },
      std::move(tiles));
}

MosaicRules::Board MosaicPuzzle::Shown(const Scene& scene) {
  const auto nearest = [](const std::array<float, Rules::kSize>& lines, float at) {
    int best = 0;
    for (int index = 1; index < Rules::kSize; ++index) {
      if (std::abs(lines.at(index) - at) < std::abs(lines.at(best) - at)) best = index;
    }
    return best;
  };
  Board board{};
  for (int tile = 0; tile < Rules::kSize * Rules::kSize; ++tile) {
    const Vec2 at = scene[Tile(tile)].Pos();
    board.at(nearest(kRowY, at.y)).at(nearest(kColumnX, at.x)) = tile;
  }
  return board;
}

void MosaicPuzzle::Build() {
  LoadBoard();
  for (int tile = 0; tile < Rules::kSize * Rules::kSize; ++tile) {
    OnPress(Tile(tile), [this, tile] { Press(tile); });
  }
  Show(board_);
}

void MosaicPuzzle::Press(int tile) {
  // A tile away from the gap does nothing at all: no lock, no sound, no save; nor does any tile from the
  // winning move on, though the tiles keep their handlers.
  if (IsWinning() || IsWon() || !scene[kBoard].Input() || !Rules::Apply(board_, tile)) return;
  PlayMove(tile);
}

void MosaicPuzzle::Show(const Board& board) {
  for (int row = 0; row < Rules::kSize; ++row) {
    for (int column = 0; column < Rules::kSize; ++column)
      scene[Tile(board[row][column])].SetPos(Cell(row, column));
  }
  ShowInRoom(board);
}

// The room's picture lies at half the size with the same cells, out of sight behind the open zone: its
// tiles simply jump.
void MosaicPuzzle::ShowInRoom(const Board& board) {
  for (int row = 0; row < Rules::kSize; ++row) {
    for (int column = 0; column < Rules::kSize; ++column)
      scene[RoomTile(board[row][column])].SetPos(Cell(row, column));
  }
}

// Only the pressed tile and the empty cell trade places; the move ends when the tile has arrived.
void MosaicPuzzle::ShowMove(const Board& /*from*/, const Move& tile, const Board& to, Callback done) {
  ld.SoundSfx(kSlideSound);
  Vec2 target;
  for (int row = 0; row < Rules::kSize; ++row) {
    for (int column = 0; column < Rules::kSize; ++column) {
      if (to[row][column] == tile) target = Cell(row, column);
      if (to[row][column] == Rules::kGap) scene[Tile(Rules::kGap)].SetPos(Cell(row, column));
    }
  }
  ShowInRoom(to);
  const Obj piece = scene[Tile(tile)];
  piece.Animate(kPos, Tween(piece.Pos(), target, kSlideTime, Ease::kInOut), std::move(done));
}

}  // namespace sb
