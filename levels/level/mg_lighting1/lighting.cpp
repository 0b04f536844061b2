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
  for (int disc = 0; disc < DiscRules::kDiscs; ++disc) {
    BindPiece(*this, Disc(disc), [this, disc] { Press(disc); });
    ShowDisc(disc, std::nullopt);
  }
}

void Lighting::Redraw() {
  for (int disc = 0; disc < DiscRules::kDiscs; ++disc) ShowDisc(disc, kRedrawTime);
  ld.StartTimer(kRedrawTime, [this] { EndMove(); });
}

void Lighting::Celebrate(Callback done) {
  ld.Anim.Light("obj_lighting1_lamps", true);
  MiniGame::Celebrate(std::move(done));
}

void Lighting::Press(int disc) {
  if (!BeginMove()) return;
  PlayTurnSound();
  DiscRules::Turn(board_, disc);
  ShowDisc(disc, kTurnTime);
  ld.StartTimer(kTurnTime, [this] { EndMove(); });
}

void Lighting::ShowDisc(int disc, std::optional<float> seconds) {
  const float angle = ld.Math.RotTable(DiscRules::kPositions)[board_[disc] - 1];
  ld.Anim.Set(Disc(disc), {{Prop::kAng, angle}}, seconds);
}

}  // namespace sb
