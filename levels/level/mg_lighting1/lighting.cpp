/*
 * Shows the discs and their row lamps, and plays a move when a disc's bound callback runs. Show,
 * ShowBoard and ShowMove choose the timing and the discs, and leave the drawing to ShowDisc and
 * ShowRows. Those two read the board they are given, not board_, so the board a move leads to can
 * be drawn.
 */
#include "levels/level/mg_lighting1/lighting.h"

#include <string>
#include <utility>

#include "game/hubs.h"

namespace sb {
namespace {

constexpr float kTurnTime = 0.2f;
constexpr float kRedrawTime = 0.5f;

std::string Disc(int disc) { return "spr_lighting1_circle_" + std::to_string(disc + 1); }
std::string RowLight(int row) { return "obj_lighting1_row_" + std::to_string(row + 1); }

}  // namespace

void Lighting::Init() { Define({.owner = "autopartsstore1", .ambience = "aud_autopartsstore1_1_env"}); }

void Lighting::Build() {
  for (int disc = 0; disc < DiscRules::kDiscs; ++disc)
    BindPiece(*this, Disc(disc), [this, disc] { PlayMove(disc); });
  Show(board_);
}

void Lighting::Celebrate(Callback done) {
  ld.Anim.Light("obj_lighting1_lamps", true);
  MiniGame::Celebrate(std::move(done));
}

void Lighting::Show(const Board& board) {
  for (int disc = 0; disc < DiscRules::kDiscs; ++disc) ShowDisc(board, disc, std::nullopt);
  ShowRows(board, std::nullopt);
}

void Lighting::ShowBoard(const Board& /*from*/, const Board& to, Callback done) {
  // Only the last disc carries done: the discs take the same time, and a moved callback can be
  // handed over just once.
  for (int disc = 0; disc < DiscRules::kDiscs; ++disc)
    ShowDisc(to, disc, kRedrawTime, disc == DiscRules::kDiscs - 1 ? std::move(done) : Callback());
  ShowRows(to, kRedrawTime);
}

void Lighting::ShowMove(const Board& /*from*/, const Move& disc, const Board& to, Callback done) {
  PlayTurnSound();
  ShowDisc(to, disc, kTurnTime, std::move(done));
  ShowRows(to, kTurnTime);
}

void Lighting::ShowDisc(const Board& board, int disc, std::optional<float> seconds, Callback done) {
  // Positions count from 1 and the table from 0, so upright reads entry 0.
  const float angle = ld.Math.RotTable(DiscRules::kPositions)[board[disc] - 1];
  ld.Anim.Set(Disc(disc), {{Prop::kAng, angle}}, seconds, {.on_end = std::move(done)});
}

void Lighting::ShowRows(const Board& board, std::optional<float> seconds) {
  for (int row = 0; row < DiscRules::kRows; ++row)
    ld.Anim.Set(RowLight(row), {{Prop::kAlpha, DiscRules::IsRowClosed(board, row) ? 1.0f : 0.0f}}, seconds);
}

}  // namespace sb
