#pragma once

#include <optional>

#include "game/script/puzzle_rules.h"

namespace sb {

// Casting a new bell on the workbench, in ten process steps that come in a partial order: the stove and
// the ladle first, the old bell and the silver melted one at a time and each poured into the closed and
// fastened mould, then the mould quenched. A pour into a mould that is not fastened ruins the casting.
struct CastingRules {
  struct Board {
    bool clk_fire;        // The stove burns.
    bool use_ladle;       // The ladle stands on the stove.
    bool use_key;         // The box of braces is open.
    bool use_brace;       // The braces hold the mould.
    bool clk1_form;       // The mould is closed.
    bool use_oldbell;     // The old bell went into the ladle.
    bool use_bellform;    // Its metal went into the mould.
    bool use_silver;      // The ingot went into the ladle.
    bool use_silverform;  // Its metal went into the mould.
    bool use_tongs;       // The mould was plunged into the water.
    bool operator==(const Board&) const = default;

    bool HoldsBell() const { return use_oldbell && !use_bellform; }
    bool HoldsSilver() const { return use_silver && !use_silverform; }
    bool HoldsMetal() const { return HoldsBell() || HoldsSilver(); }
    bool IsPoured() const { return use_bellform && use_silverform; }
  };

  enum class Move {
    kLightStove,
    kSetLadle,
    kOpenBox,
    kCloseMould,
    kFastenMould,
    kMeltBell,
    kMeltSilver,
    kPour,  // Whatever the ladle holds.
    kQuench,
  };

  static constexpr Board kDefault = {};
  static constexpr Board kSolved = {true, true, true, true, true, true, true, true, true, true};

  static bool IsValid(const Board& board);
  static bool IsSolved(const Board& board) { return board == kSolved; }
  // A pour into a closed mould that is not fastened is legal, and gives the start board.
  static std::optional<Board> Apply(const Board& board, Move move);
  // Whether the move's conditions hold, so that its clip may play.
  static bool Allows(const Board& board, Move move) { return Apply(board, move).has_value(); }
};

void SavedFields(auto& field, CastingRules::Board& board) {
  field("clk_fire", board.clk_fire);
  field("use_ladle", board.use_ladle);
  field("use_key", board.use_key);
  field("use_brace", board.use_brace);
  field("clk1_form", board.clk1_form);
  field("use_oldbell", board.use_oldbell);
  field("use_bellform", board.use_bellform);
  field("use_silver", board.use_silver);
  field("use_silverform", board.use_silverform);
  field("use_tongs", board.use_tongs);
}

static_assert(PuzzleRules<CastingRules>);

}  // namespace sb
