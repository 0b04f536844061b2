/*
 * Moves the wiring tiles between cells and drives their glow and wire lights. Show reads the cell
 * positions from the scene and places the tiles at once, while ShowMove and ShowBoard animate
 * towards a new board through Slide or Pulse. Slide works out which tiles to move by comparing the
 * new board with shown_, so Show has to run first to fill both cells_ and shown_. The caller's
 * callback rides on a single animation, so it runs once.
 */
#include "levels/level/mg_repaircar1/wiring_view.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "game/hubs.h"

namespace sb {
namespace {

using Rules = WiringRules;

constexpr float kSwell = 1.05f;
constexpr float kSwellTime = 0.05f;
constexpr float kPulseOverlap = 0.9f;
constexpr float kHoverDepth = 0.1f;

std::string NodeOf(int number) { return "obj_repaircar1_piece_" + std::to_string(number); }
std::string Focus(int piece) { return WiringView::Picture(piece) + "_focus"; }

}  // namespace

std::string WiringView::Picture(int piece) { return "spr_repaircar1_piece_" + std::to_string(piece); }

Vec2 WiringView::PositionOf(const Board& board, int piece) const {
  const Rules::Cell cell = Rules::CellOf(board, piece);
  return cells_[cell.row][cell.column];
}

void WiringView::Show(const Board& board) {
  // The scene lays the tiles out as a new game has them.
  if (!measured_) {
    // Must run before the first SetPos below: once tiles have moved, a node's position no longer
    // tells where its default cell lies.
    for (int cell = 0; cell < Rules::kPieces; ++cell) {
      const int row = cell / Rules::kSize;
      const int column = cell % Rules::kSize;
      cells_[row][column] = scene[NodeOf(Rules::kDefault[row][column])].Pos();
    }
    measured_ = true;
  }
  for (int piece = 1; piece <= Rules::kPieces; ++piece) scene[NodeOf(piece)].SetPos(PositionOf(board, piece));
  shown_ = board;
}

void WiringView::ShowMove(const Board& /*from*/, const Move& /*move*/, const Board& to, Callback done) {
  ld.SoundSfx("aud_see_switch_mg_repaircar1");
  ShowPower({});
  Slide(to, std::move(done));
}

void WiringView::ShowBoard(const Board& from, const Board& to, Callback done) {
  ld.SoundSfx("aud_skip_mg_repaircar1");
  // The tiles wait here until the lights have faded, unlike in ShowMove, where fade and slide
  // start together.
  ShowPower({}, kLightTime, [this, unchanged = from == to, to, done = std::move(done)] {
    if (unchanged) return Pulse(to, done);
    Slide(to, done);
  });
}

void WiringView::Slide(const Board& board, Callback done) {
  // All slides last kMoveTime, so the highest-numbered moving tile can carry the callback for the
  // rest. If pieces 3 and 7 swap, last_moved is 7; if nothing moves it stays 0 and the callback is
  // invoked at the end instead.
  int last_moved = 0;
  for (int piece = 1; piece <= Rules::kPieces; ++piece) {
    if (Rules::CellOf(board, piece) != Rules::CellOf(shown_, piece)) last_moved = piece;
  }
  for (int piece = 1; piece <= last_moved; ++piece) {
    if (Rules::CellOf(board, piece) == Rules::CellOf(shown_, piece)) continue;
    // The tile swells by 0.05 s, holds until 0.45 s and is back to size at 0.5 s, staying at depth
    // 1 until it begins to settle.
    scene[NodeOf(piece)]
        .Animate(kScale, {{kSwellTime, Ease::kInOut, kSwell, kSwell},
                          {kMoveTime - kSwellTime, Ease::kInOut, kSwell, kSwell},
                          {kMoveTime, Ease::kInOut, 1, 1}})
        .Animate(Prop::kPosZ, {{0, Ease::kLinear, 1},
                               {kMoveTime - kSwellTime, Ease::kLinear, 1},
                               {kMoveTime, Ease::kLinear, 0}})
        .Animate(kPos, {{kMoveTime, Ease::kInOut, PositionOf(board, piece)}},
                 piece == last_moved ? std::move(done) : Callback());
  }
  shown_ = board;
  if (last_moved == 0) Invoke(std::move(done));
}

void WiringView::Pulse(const Board& board, Callback done) {
  const std::vector<Keys> glows = ld.Anim.Liquid(kPulseTime, Rules::kPieces, {.overlap = kPulseOverlap});
  const std::vector<Keys> swells =
      ld.Anim.Liquid(kPulseTime, Rules::kPieces, {.from = 1, .to = kSwell, .overlap = kPulseOverlap});
  for (int cell = 0; cell < Rules::kPieces; ++cell) {
    // Goes by cell, not by piece number, so the pulse follows the board row by row however the
    // tiles are arranged.
    const int piece = board[cell / Rules::kSize][cell % Rules::kSize];
    ld.SoundSfx("aud_see_link_mg_repaircar1");
    scene[Focus(piece)].Animate(Prop::kAlpha, glows[cell]);
    scene[NodeOf(piece)]
        .Animate(Prop::kScaleX, swells[cell])
        .Animate(Prop::kScaleY, swells[cell], cell == Rules::kPieces - 1 ? std::move(done) : Callback());
  }
}

void WiringView::Hover(int piece, bool on) {
  // Lies between the 0 of a resting tile and the 1 of a raised or sliding one. Raise sets the same
  // value, so the later call wins.
  scene[NodeOf(piece)].SetZ(on ? kHoverDepth : 0);
  ld.Anim.Light(Focus(piece), on);
}

void WiringView::Raise(int piece, bool raised) { scene[NodeOf(piece)].SetZ(raised ? 1 : 0); }

void WiringView::ShowPower(const Rules::Power& power, std::optional<float> seconds, Callback done) {
  const auto light = [&](const std::string& object, bool on, Callback on_end = {}) {
    ld.Anim.Set(object, {{Prop::kAlpha, on}}, seconds, {.on_end = std::move(on_end)});
  };
  for (int piece = 1; piece <= Rules::kPieces; ++piece) {
    for (int side = 0; side < Rules::kSides; ++side) {
      // Sides count from 0 in the rules but from 1 in the scene: side 0 is "_light_1".
      if (Rules::IsWired(piece, side))
        light(NodeOf(piece) + "_light_" + std::to_string(side + 1), power[piece][side]);
    }
  }
  // The first contact is always there and always lit, so its fade is as long as any.
  light(NodeOf(Rules::kFirstContact) + "_light", true, std::move(done));
  for (int contact = Rules::kFirstContact + 1; contact <= Rules::kLastContact; ++contact)
    light(NodeOf(contact) + "_light", std::ranges::count(power[contact], true) > 0);
}

}  // namespace sb
