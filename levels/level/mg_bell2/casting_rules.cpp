/*
 * Decides whether a casting step may come now and which board it leaves. Apply works on a copy and
 * sets one flag through Mark, except for a pour into an unfastened mould, which returns the start
 * board; an empty result means that the step is refused. IsValid tests a whole board against the
 * same order of steps.
 */
#include "levels/level/mg_bell2/casting_rules.h"

namespace sb {
namespace {

// Sets the flag when it is still clear and the step may come now.
std::optional<CastingRules::Board> Mark(CastingRules::Board board, bool CastingRules::Board::*flag,
                                        bool ready) {
  if (board.*flag || !ready) return std::nullopt;
  board.*flag = true;
  return board;
}

}  // namespace

bool CastingRules::IsValid(const Board& b) {
  // A metal that went into the ladle needs a burning stove and a set ladle, even after it was
  // poured; with neither metal used, this holds by itself.
  const bool melted = !(b.use_oldbell || b.use_silver) || (b.clk_fire && b.use_ladle);
  return (!b.use_key || b.use_ladle) && (!b.use_brace || (b.clk1_form && b.use_key)) && melted &&
         (!b.use_bellform || (b.use_oldbell && b.use_brace)) &&
         (!b.use_silverform || (b.use_silver && b.use_brace)) && !(b.HoldsBell() && b.HoldsSilver()) &&
         (!b.use_tongs || b.IsPoured());
}

std::optional<CastingRules::Board> CastingRules::Apply(const Board& board, Move move) {
  const bool can_melt = board.clk_fire && board.use_ladle;
  switch (move) {
    case Move::kLightStove:
      return Mark(board, &Board::clk_fire, true);
    case Move::kSetLadle:
      return Mark(board, &Board::use_ladle, true);
    case Move::kOpenBox:
      return Mark(board, &Board::use_key, board.use_ladle);
    case Move::kCloseMould:
      return Mark(board, &Board::clk1_form, true);
    case Move::kFastenMould:
      return Mark(board, &Board::use_brace, board.clk1_form && board.use_key);
    case Move::kMeltBell:
      return Mark(board, &Board::use_oldbell, can_melt && !board.HoldsSilver());
    case Move::kMeltSilver:
      return Mark(board, &Board::use_silver, can_melt && !board.HoldsBell());
    case Move::kPour:
      if (!board.HoldsMetal() || !board.clk1_form) return std::nullopt;
      // This clears the stove, the ladle and the open box too, so the casting starts over.
      if (!board.use_brace) return kDefault;
      return Mark(board, board.HoldsBell() ? &Board::use_bellform : &Board::use_silverform, true);
    case Move::kQuench:
      return Mark(board, &Board::use_tongs, board.IsPoured());
  }
  return std::nullopt;
}

}  // namespace sb
