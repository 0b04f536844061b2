/*
 * Keeps the angles of the angels' parts on screen in step with a board that holds one number of
 * tilt steps per part. A press goes through the playable check to PlayMove, and the resulting
 * change is drawn by ShowMove, while ShowBoard draws a change between two whole boards. Both end
 * in Turn, which animates just the parts that differ and reports back once through the callback.
 */
#include "levels/levelext/rm_juscelinashouseext/angel_puzzle.h"

#include <array>
#include <memory>
#include <numbers>
#include <utility>

#include "game/hubs.h"

namespace sb {
namespace {

// A tilted part leans by a sixteenth of a turn.
constexpr float kStepAngle = std::numbers::pi_v<float> / 8;
constexpr float kTurnSeconds = 0.3f;
constexpr float kWiggleAngle = 0.06f;
constexpr int kPressSounds = 3;
constexpr std::array<const char*, AngelRules::kPartsPerAngel> kPartNames = {"l", "r", "skirt"};

// Parts are numbered from 0 across the angels, angels from 1: with three parts each, part 4 is
// angel 4 / 3 + 1 = 2 and name 4 % 3 = 1, so "angel2_r".
int AngelOf(int part) { return part / AngelRules::kPartsPerAngel + 1; }
std::string PartObject(int part) {
  return "obj_rockingchairext_angel" + std::to_string(AngelOf(part)) + "_" +
         kPartNames.at(part % AngelRules::kPartsPerAngel);
}
std::string PartZone(int part) { return PartObject(part) + "_zone"; }

}  // namespace

AngelPuzzle::AngelPuzzle(const steps::Section& zone)
    : ZoneMiniGame(zone, {"use_angelext", "use_nimbusext"}, Setting::kInPlace) {}

std::string AngelPuzzle::AngelNode(int angel) { return "obj_rockingchairext_angel_" + std::to_string(angel); }

void AngelPuzzle::Build() {
  // The board has to be loaded first, since Show takes the angles from it.
  LoadBoard();
  Show(board_);
  for (int part = 0; part < AngelRules::kParts; ++part)
    OnPress(PartZone(part), [this, part] { Press(part); });
}

// The parts are there before both angels are whole, but turn only once they are.
void AngelPuzzle::Press(int part) {
  if (IsPlayable()) PlayMove(part);
}

void AngelPuzzle::Show(const Board& board) {
  for (int part = 0; part < AngelRules::kParts; ++part) {
    // A turn still running would go on changing the angle after it is set, so it is stopped first.
    scene[PartObject(part)].StopAnimation(Prop::kAng).SetAngle(static_cast<float>(board[part]) * kStepAngle);
  }
}

void AngelPuzzle::ShowMove(const Board& from, const Move& /*part*/, const Board& to, Callback done) {
  ld.SoundSfx("aud_clk_angel" + std::to_string(engine.random.Int(1, kPressSounds)) + "ext_mmg_angelsext");
  Turn(from, to, std::move(done));
}

void AngelPuzzle::ShowBoard(const Board& from, const Board& to, Callback done) {
  if (from == to) return Wiggle(std::move(done));
  Turn(from, to, std::move(done));
}

void AngelPuzzle::Turn(const Board& from, const Board& to, Callback done) const {
  // The highest changed part carries the callback, so that it runs once: if parts 0 and 2 differ,
  // 0 turns without it and 2 with it.
  int last = -1;
  for (int part = 0; part < AngelRules::kParts; ++part) {
    if (from[part] != to[part]) last = part;
  }
  // With no part to turn, no animation would ever end, so the callback is invoked at once.
  if (last < 0) return Invoke(std::move(done));
  const auto turn = [&](int part, Callback end) {
    const float start = static_cast<float>(from[part]) * kStepAngle;
    const float target = static_cast<float>(to[part]) * kStepAngle;
    scene[PartObject(part)].Animate(
        Prop::kAng, {{0, Ease::kLinear, start}, {kTurnSeconds, Ease::kLinear, target}}, std::move(end));
  };
  for (int part = 0; part < last; ++part) {
    if (from[part] != to[part]) turn(part, {});
  }
  turn(last, std::move(done));
}

// A reset with nothing to undo: every part rocks on its pin and settles.
void AngelPuzzle::Wiggle(Callback done) const {
  const auto rock = [this](int part, Callback end) {
    // The swing is relative to the current angle, so a tilted part settles back at its own tilt.
    const float rest = scene[PartObject(part)].Angle();
    scene[PartObject(part)].Animate(Prop::kAng,
                                    {{0, Ease::kInOut, rest},
                                     {kTurnSeconds / 3, Ease::kInOut, rest + kWiggleAngle},
                                     {kTurnSeconds * 2 / 3, Ease::kInOut, rest - kWiggleAngle},
                                     {kTurnSeconds, Ease::kInOut, rest}},
                                    std::move(end));
  };
  for (int part = 0; part < AngelRules::kParts - 1; ++part) rock(part, {});
  rock(AngelRules::kParts - 1, std::move(done));
}

}  // namespace sb
