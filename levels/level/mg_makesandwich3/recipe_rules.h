#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/script/puzzle_rules.h"

namespace sb {

// Two sandwiches made one after the other by the kitchen's recipe: butter and basil go into the mixer and
// come out as basil butter; for each sandwich the ham and the cheese are cut, the loaf gives a side slice and
// a base slice, the base is buttered, and cheese, ham and the side slice as its top are laid on before the
// knife halves it. The board is the 26 steps of the recipe, each done or not.
struct RecipeRules {
  // The steps, in the order in which the board keeps them.
  enum Step {
    kUseButter,
    kUseBasil,
    kClkMixer,
    kClkMixerButter,
    kKnifeHam1,
    kKnifeCheese1,
    kKnifeBread1,
    kKnifeBreadCut1,
    kKnifeBread2,
    kKnifeBreadCut2,
    kKnifeButter1,
    kHam1,
    kCheese1,
    kBread1,
    kKnifeSandwich1,
    kKnifeHam2,
    kKnifeCheese2,
    kKnifeBread3,
    kKnifeBreadCut3,
    kKnifeBread4,
    kKnifeBreadCut4,
    kKnifeButter2,
    kHam2,
    kCheese2,
    kBread2,
    kKnifeSandwich2,
    kSteps
  };
  static constexpr int kSandwichSteps = kKnifeSandwich1 - kKnifeHam1 + 1;

  struct Board {
    std::array<bool, kSteps> done{};
    bool operator==(const Board&) const = default;
    bool operator[](Step step) const { return done[step]; }
  };

  // What the player does: a piece dropped on its place, or a press on the mixer.
  enum class Move {
    kButterIntoMixer,
    kBasilIntoMixer,
    kRunMixer,
    kTakeBasilButter,
    kCutHam,
    kCutCheese,
    kCutLoaf,
    kCutSlice,
    kSpreadButter,
    kLayCheese,
    kLayHam,
    kLayTop,
    kCutSandwich,
  };

  // Built at run time: a board is only whole once its class is.
  static Board Default() { return {}; }
  static Board Solved() {
    Board board;
    board.done.fill(true);
    return board;
  }

  // Every step done comes after the steps it needs.
  static bool IsValid(const Board& board);
  static bool IsSolved(const Board& board) { return board == Solved(); }
  static std::optional<Board> Apply(const Board& board, const Move& move);

  // The step that the move does now, if the recipe allows it.
  static std::optional<Step> StepOf(const Board& board, const Move& move);
  // 1 until the first sandwich is cut, then 2.
  static int Sandwich(const Board& board) { return board[kKnifeSandwich1] ? 2 : 1; }
  // The first sandwich's step moved on to the second's, or the step itself for a shared one.
  static Step Of(int sandwich, Step first);
  static const std::string& NameOf(Step step);
};

void SavedFields(auto& field, RecipeRules::Board& board) {
  for (int step = 0; step < RecipeRules::kSteps; ++step) {
    field(RecipeRules::NameOf(static_cast<RecipeRules::Step>(step)), board.done[step]);
  }
}

static_assert(PuzzleRules<RecipeRules>);

}  // namespace sb
