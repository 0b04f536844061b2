/*
 * Shows the ring puzzle and turns pointer events into moves. Build connects the circles and
 * pieces, PressRing and PressPiece hand a move to PlayMove, and ShowMove or ShowRefusal animates
 * the outcome and calls `done` when its timer ends. PlacePieces, ShowRing and GateRings derive
 * positions, angles and input from a board, so a layout can be rebuilt at any time. A loose piece
 * hangs under its ring's pieces root, a set one under the common target root.
 */
#include "levels/level/mg_defrost2/defrost.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "game/hubs.h"
#include "game/toolkit/handlers.h"
#include "game/toolkit/scene_helpers.h"

namespace sb {
namespace {

using Rules = RingRules;

constexpr char kTarget[] = "obj_defrost2_target_root";
constexpr char kArrowRoot[] = "obj_defrost2_arrow_root";
constexpr float kPi = std::numbers::pi_v<float>;
// Slot 1 lies just past the top of the ring, the middle of the first sector.
constexpr float kStartOffset = 3 * kPi / 8;
// Indexed by ring number less one, so the inner ring comes first.
constexpr float kRadius[Rules::kRings] = {85, 105};
constexpr float kMoveTime = 0.3f;
// Halved by ShowBoard: 0.3 seconds to fade out, 0.3 to fade back in.
constexpr float kRedrawTime = 0.6f;
constexpr float kWaveTime = 1.5f;
constexpr float kWaveOverlap = 0.9f;
constexpr float kShake = 0.2f;
constexpr Color kFlush{1, 0.5f, 0.5f};
constexpr Color kDimmed{0.5f, 0.5f, 0.5f};

std::string RotRoot(int ring) { return "obj_defrost2_" + std::to_string(ring) + "_rot_root"; }
std::string PiecesRoot(int ring) { return "obj_defrost2_" + std::to_string(ring) + "_pieces_root"; }
std::string Circle(int ring) { return "spr_defrost2_circle_" + std::to_string(ring); }
std::string Piece(int piece) { return "spr_defrost2_part" + std::to_string(piece); }
std::string Glow(const std::string& object) { return object + "_add"; }
std::string Arrow(int ring, bool left) {
  return std::string("spr_defrost2_arrow_") + (ring == Rules::kInner ? "inner" : "outer") +
         (left ? "_left" : "_right");
}

// Positions count from 1 and the table from 0.
float PositionAngle(int position) { return MathTable::RotTable(Rules::kPositions)[position - 1]; }

// Where a loose piece lies round its ring, and how it is tilted.
Vec2 StartPosition(int piece) {
  const float t = PositionAngle(Rules::SlotOf(piece)) - kStartOffset;
  const float radius = kRadius[Rules::RingOf(piece) - 1];
  return {radius * std::cos(t), radius * std::sin(t)};
}
// The tilt is the opposite of the turn that makes the piece placeable. Piece 1 has sector 1 and
// slot 4: 1 - 4 = -3 wraps to 5, so it takes the angle of position 6. Its ring must stand at
// position 4, which is 3 steps from position 1, and 5 + 3 makes the full 8. The second addition of
// kPositions is there because % keeps the sign of a negative number.
float StartAngle(int piece) {
  const int tilt = ((Rules::SectorOf(piece) - Rules::SlotOf(piece)) % Rules::kPositions + Rules::kPositions) %
                   Rules::kPositions;
  return PositionAngle(tilt + 1);
}

// Piece numbers alternate between the rings, so stepping by two gives 1, 3 to 15 for the inner
// ring and 2, 4 to 16 for the outer.
std::vector<int> PiecesOf(int ring) {
  std::vector<int> pieces;
  for (int piece = ring; piece <= Rules::kPieces; piece += Rules::kRings) pieces.push_back(piece);
  return pieces;
}

}  // namespace

void Defrost::Init() { Define({.owner = "sewingstreet2", .ambience = "aud_sewingstreet2_env"}); }

void Defrost::Build() {
  for (int ring = 1; ring <= Rules::kRings; ++ring) {
    const Obj circle = scene[Circle(ring)];
    // The cursor position goes along because the half of the ring under it decides which way the
    // ring turns.
    circle.On(Event::kPress, [this, ring](const PointerEvent& event) { PressRing(ring, event.position); });
    circle.On(Event::kEnter,
              [this, ring](const PointerEvent& event) { HoverRing(ring, true, event.position); });
    circle.On(Event::kLeave,
              [this, ring](const PointerEvent& event) { HoverRing(ring, false, event.position); });
    // Crossing the middle of a ring changes the way that a click would turn it.
    circle.On(Event::kMove, [this, ring](const PointerEvent& event) { ShowArrow(ring, event.position); });
  }
  for (int piece = 1; piece <= Rules::kPieces; ++piece) {
    const Obj object = scene[Piece(piece)];
    object.On(Event::kPress, [this, piece] { PressPiece(piece); });
    OnHover(object, [this, piece](bool over) { HoverPiece(piece, over); });
  }
  Show(board_);
}

void Defrost::Show(const Board& board) {
  for (int ring = 1; ring <= Rules::kRings; ++ring) {
    ShowRing(board, ring, std::nullopt);
    PlacePieces(board, ring);
  }
  GateRings(board);
}

// Pieces may change parents between the two boards, which would show as a jump. They therefore
// fade out in the first half, are placed while at alpha 0, and fade in during the second, while
// the rings turn for the whole time.
void Defrost::ShowBoard(const Board& /*from*/, const Board& to, Callback done) {
  for (int ring = 1; ring <= Rules::kRings; ++ring) {
    ShowRing(to, ring, kRedrawTime);
    std::vector<std::string> roots = {PiecesRoot(ring)};
    // Both rings share the target root, so it is faded along with the inner ring alone; otherwise
    // it would be animated twice.
    if (ring == Rules::kInner) roots.emplace_back(kTarget);
    for (const std::string& root : roots) {
      ld.Anim.Set(root,
                  {{Prop::kAlpha, 0},
                   {Prop::kColorR, kDimmed.r},
                   {Prop::kColorG, kDimmed.g},
                   {Prop::kColorB, kDimmed.b}},
                  kRedrawTime / 2);
    }
    // The board and the roots are captured by value, since the timer fires after this call has
    // returned.
    ld.StartTimer(kRedrawTime / 2, [this, to, ring, roots] {
      PlacePieces(to, ring);
      for (const std::string& root : roots) {
        ld.Anim.Set(root, {{Prop::kAlpha, 1}, {Prop::kColorR, 1}, {Prop::kColorG, 1}, {Prop::kColorB, 1}},
                    kRedrawTime / 2);
      }
    });
  }
  GateRings(to);
  // Runs for as long as both halves of the fade together, so the move ends with the pieces back in
  // view.
  ld.StartTimer(kRedrawTime, std::move(done));
}

void Defrost::Celebrate(Callback done) {
  ld.SoundSfx("aud_skip_mg_defrost");
  HideArrows();
  // Gives one set of alpha keys per piece, so the glow runs over the pieces in order of their
  // numbers.
  const std::vector<Keys> wave = ld.Anim.Liquid(kWaveTime, Rules::kPieces, {.overlap = kWaveOverlap});
  for (int piece = 1; piece <= Rules::kPieces; ++piece) {
    scene[Glow(Piece(piece))].Animate(Prop::kAlpha, wave[piece - 1]);
  }
  // The base class's celebration waits until the wave has run its 1.5 seconds.
  ld.StartTimer(kWaveTime,
                [this, done = std::move(done)]() mutable { MiniGame::Celebrate(std::move(done)); });
}

// Left of the picture's middle gives +1, the middle itself and the right give -1. ShowArrow makes
// the same comparison, and the two must agree, or the lit arrow would point against the turn.
void Defrost::PressRing(int ring, Vec2 cursor) {
  const int side = cursor.x < scene[kTarget].PosIn().x ? 1 : -1;
  PlayMove({.kind = Rules::Move::Kind::kTurn, .number = ring, .side = side});
}

// A piece that is already set, or an outer one whose turn has not come, is ignored without a
// sound. A pressable piece in the wrong position still goes to PlayMove, so that the refusal can
// be shown.
void Defrost::PressPiece(int piece) {
  if (Rules::IsPressable(board_, piece)) PlayMove({.kind = Rules::Move::Kind::kPress, .number = piece});
}

void Defrost::ShowMove(const Board& /*from*/, const Move& move, const Board& to, Callback done) {
  if (move.kind == Rules::Move::Kind::kTurn) {
    const char* size = move.number == Rules::kInner ? "sml" : "big";
    ld.SoundSfx(std::string("aud_clk_") + size + "_rotate" + (move.side > 0 ? "2" : "1") + "_mg_defrost");
    ShowRing(to, move.number, kMoveTime);
  } else {
    const std::string piece = Piece(move.number);
    ld.SoundSfx("aud_see_correct_mg_defrost");
    // The piece changes parents before it slides, because the zero position and angle below are
    // those of a set piece under the target, the same that PlacePieces gives it. With its input
    // off it takes no further presses.
    MoveUnder(scene[piece], kTarget).SetInput(false);
    ld.Anim.Set(piece, {{Prop::kPosX, 0}, {Prop::kPosY, 0}, {Prop::kAng, 0}}, kMoveTime);
    // The press came with the pointer over the piece, so its glow may be lit; HoverPiece no longer
    // touches the glow of a set piece.
    ld.Anim.Light(Glow(piece), false);
    // Setting the last inner piece stops the inner ring and opens the outer pieces. A turn changes
    // no piece, so the other branch needs no gating.
    GateRings(to);
  }
  ld.StartTimer(kMoveTime, std::move(done));
}

// A piece that cannot go in shakes and flushes red when its place is taken, else it tries and slides back.
void Defrost::ShowRefusal(const Board& board, const Move& move, Callback done) {
  // A refused turn has no animation and just waits out the time.
  if (move.kind == Rules::Move::Kind::kPress) {
    ld.SoundSfx("aud_see_wrong_mg_defrost");
    const Obj object = scene[Piece(move.number)];
    if (Rules::IsFacingASetPiece(board, move.number)) {
      // The keys are relative, so the piece swings about its own tilt and ends on it.
      object.AnimateWith(Prop::kAng,
                         {{0, Ease::kLinear, 0},
                          {0.075, Ease::kInOut, kShake},
                          {0.225, Ease::kInOut, -kShake},
                          {kMoveTime, Ease::kInOut, 0}},
                         {.relative = true});
      object.Animate(kColor, {{0, Ease::kLinear, Color::kWhite},
                              {kMoveTime / 2, Ease::kLinear, kFlush},
                              {kMoveTime, Ease::kLinear, Color::kWhite}});
    } else {
      // Worked out afresh rather than read from the object, so the slide ends exactly where
      // PlacePieces puts a loose piece.
      const Vec2 start = StartPosition(move.number);
      object.Animate(kPos, {{0, Ease::kLinear, start},
                            {kMoveTime / 2, Ease::kLinear, Vec2{}},
                            {kMoveTime, Ease::kLinear, start}});
    }
  }
  ld.StartTimer(kMoveTime, std::move(done));
}

void Defrost::HoverRing(int ring, bool over, Vec2 cursor) {
  ld.ShCur(over ? CURSOR_HAND : CURSOR_DEFAULT);
  ld.Anim.Light(Glow(Circle(ring)), over);
  if (over) {
    ShowArrow(ring, cursor);
  } else {
    HideArrows();
  }
}

void Defrost::HoverPiece(int piece, bool over) {
  ld.ShCur(over ? CURSOR_HAND : CURSOR_DEFAULT);
  if (!board_.set[piece - 1]) ld.Anim.Light(Glow(Piece(piece)), over);
}

void Defrost::PlacePieces(const Board& board, int ring) {
  for (const int piece : PiecesOf(ring)) {
    const Obj object = scene[Piece(piece)];
    // Must come first: a slide or a shake still running would go on changing the values set below.
    object.StopAnimations();
    if (board.set[piece - 1]) {
      object.AttachTo(kTarget).SetPos({}).SetAngle(0).SetInput(false);
    } else {
      object.AttachTo(PiecesRoot(ring))
          .SetPos(StartPosition(piece))
          .SetAngle(StartAngle(piece))
          .SetInput(true);
    }
    // Clears what a stopped flush or a hover may have left behind.
    object.SetColor(Color::kWhite);
    scene[Glow(Piece(piece))].SetAlpha(0);
  }
}

// The angle follows from the board's position and is not added to the present one, so repeated
// turns cannot drift. Without `seconds` no duration is passed on.
void Defrost::ShowRing(const Board& board, int ring, std::optional<float> seconds) {
  ld.Anim.Set(RotRoot(ring), {{Prop::kAng, PositionAngle(board.ring[ring - 1])}}, seconds);
}

// Opens either the inner ring or the outer pieces to input, not both. The outer ring's own root is
// left alone, as CanTurn lets that ring turn at any time.
void Defrost::GateRings(const Board& board) {
  const bool inner_done = Rules::IsInnerComplete(board);
  scene[RotRoot(Rules::kInner)].SetInput(!inner_done);
  scene[PiecesRoot(Rules::kOuter)].SetInput(inner_done);
}

void Defrost::ShowArrow(int ring, Vec2 cursor) {
  const bool left = cursor.x < scene[kTarget].PosIn().x;
  // Lights the arrow on the cursor's side and puts out its opposite in one pass, so crossing the
  // middle swaps them.
  for (const bool side : {true, false}) ld.Anim.Light(Arrow(ring, side), side == left);
}

void Defrost::HideArrows() {
  for (const std::string& arrow : scene[kArrowRoot].Children()) {
    // Arrows that are already dark are skipped, so no needless fade starts on them.
    if (scene[arrow].Alpha() > 0) ld.Anim.Light(arrow, false);
  }
}

}  // namespace sb
