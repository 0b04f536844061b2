#include "levels/level/mg_lighting1/lighting.h"

#include <string>
#include <utility>

#include "game/hubs.h"

namespace sb {
namespace {

constexpr float kTurnTime = 0.2f;
constexpr float kRedrawTime = 0.5f;

std::string Disc(int disc) { return "spr_lighting1_circle_" + std::to_string(disc + 1); }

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
}

void Lighting::ShowBoard(const Board& /*from*/, const Board& to, Callback done) {
  for (int disc = 0; disc < DiscRules::kDiscs; ++disc)
    ShowDisc(to, disc, kRedrawTime, disc == DiscRules::kDiscs - 1 ? std::move(done) : Callback());
}

void Lighting::ShowMove(const Board& /*from*/, const Move& disc, const Board& to, Callback done) {
  PlayTurnSound();
  ShowDisc(to, disc, kTurnTime, std::move(done));
}

void Lighting::ShowDisc(const Board& board, int disc, std::optional<float> seconds, Callback done) {
  const float angle = ld.Math.RotTable(DiscRules::kPositions)[board[disc] - 1];
  ld.Anim.Set(Disc(disc), {{Prop::kAng, angle}}, seconds, {.on_end = std::move(done)});
}

}  // namespace sb
