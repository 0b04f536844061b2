/*
 * Decides which recipe step a player's move carries out on a given board, or refuses the move.
 * Prerequisites are written down for the first sandwich only: FirstOf() maps a second-sandwich
 * step back to its twin, and Of() maps the twin's needs forward again. Needs() joins the two and
 * serves both IsAllowed(), which guards a single step, and IsValid(), which tests a whole board.
 * Apply() lets StepOf() choose the step and marks it on a copy of the board.
 */
#include "levels/level/mg_makesandwich3/recipe_rules.h"

#include <vector>

namespace sb {
namespace {

using Rules = RecipeRules;
using Step = Rules::Step;
using Move = Rules::Move;

// Indexed by Step, so the order must follow the enum. SavedFields() uses these strings as field
// names, so changing one changes the name its step is saved under.
const std::array<std::string, Rules::kSteps> kNames = {
    "use_butter",         "use_basil",          "clk_mixer",          "clk_mixerbutter",
    "use_knifeham1",      "use_knifecheese1",   "use_knifebread1",    "use_knifebreadcut1",
    "use_knifebread2",    "use_knifebreadcut2", "use_knifebutter1",   "use_ham1",
    "use_cheese1",        "use_bread1",         "use_knifesandwich1", "use_knifeham2",
    "use_knifecheese2",   "use_knifebread3",    "use_knifebreadcut3", "use_knifebread4",
    "use_knifebreadcut4", "use_knifebutter2",   "use_ham2",           "use_cheese2",
    "use_bread2",         "use_knifesandwich2"};

// What a step needs done before it, told for the first sandwich; the second needs the first one cut too.
std::vector<Step> NeedsOfFirst(Step step) {
  switch (step) {
    case Rules::kClkMixer:
      return {Rules::kUseButter, Rules::kUseBasil};
    case Rules::kClkMixerButter:
      return {Rules::kClkMixer};
    case Rules::kKnifeBreadCut1:
      return {Rules::kKnifeBread1};
    case Rules::kKnifeBread2:
      return {Rules::kKnifeBreadCut1};
    case Rules::kKnifeBreadCut2:
      return {Rules::kKnifeBread2};
    case Rules::kKnifeButter1:
      return {Rules::kClkMixerButter, Rules::kKnifeBreadCut2};
    case Rules::kCheese1:
      return {Rules::kKnifeButter1, Rules::kKnifeCheese1};
    // Cheese goes on before ham, although the enum lists kHam1 first: the order of play comes from
    // these needs, not from the enum.
    case Rules::kHam1:
      return {Rules::kCheese1, Rules::kKnifeHam1};
    case Rules::kBread1:
      return {Rules::kHam1};
    case Rules::kKnifeSandwich1:
      return {Rules::kBread1};
    // Butter, basil and the first cuts of ham, cheese and loaf wait for nothing here, so they can
    // be done in any order.
    default:
      return {};
  }
}

int SandwichOf(Step step) { return step >= Rules::kKnifeHam2 ? 2 : 1; }
Step FirstOf(Step step) {
  return SandwichOf(step) == 2 ? static_cast<Step>(step - Rules::kSandwichSteps) : step;
}

// For kKnifeButter2 (21) the twin is 21 - 11 = 10, kKnifeButter1. Its needs come back as the
// shared kClkMixerButter and as kKnifeBreadCut4 (9 + 11 = 20), and kKnifeSandwich1 is added.
std::vector<Step> Needs(Step step) {
  const int sandwich = SandwichOf(step);
  std::vector<Step> needs;
  for (const Step first : NeedsOfFirst(FirstOf(step))) needs.push_back(Rules::Of(sandwich, first));
  if (sandwich == 2) needs.push_back(Rules::kKnifeSandwich1);
  return needs;
}

bool IsAllowed(const Rules::Board& board, Step step) {
  if (board[step]) return false;
  for (const Step need : Needs(step)) {
    if (!board[need]) return false;
  }
  return true;
}

}  // namespace

const std::string& RecipeRules::NameOf(Step step) { return kNames[step]; }

RecipeRules::Step RecipeRules::Of(int sandwich, Step first) {
  if (first < kKnifeHam1 || sandwich == 1) return first;
  return static_cast<Step>(first + kSandwichSteps);
}

// Direct needs are enough to check, because a need that is done has its own needs checked in turn.
bool RecipeRules::IsValid(const Board& board) {
  for (int index = 0; index < kSteps; ++index) {
    const auto step = static_cast<Step>(index);
    if (!board[step]) continue;
    for (const Step need : Needs(step)) {
      if (!board[need]) return false;
    }
  }
  return true;
}

std::optional<RecipeRules::Step> RecipeRules::StepOf(const Board& board, const Move& move) {
  const int sandwich = Sandwich(board);
  const auto mine = [sandwich](Step first) { return Of(sandwich, first); };
  std::vector<Step> candidates;
  switch (move) {
    case Move::kButterIntoMixer:
      candidates = {kUseButter};
      break;
    case Move::kBasilIntoMixer:
      candidates = {kUseBasil};
      break;
    case Move::kRunMixer:
      candidates = {kClkMixer};
      break;
    case Move::kTakeBasilButter:
      candidates = {kClkMixerButter};
      break;
    case Move::kCutHam:
      candidates = {mine(kKnifeHam1)};
      break;
    case Move::kCutCheese:
      candidates = {mine(kKnifeCheese1)};
      break;
    case Move::kCutLoaf:
      // At most one of the two fits: the second loaf cut waits for the first slice cut, which
      // waits for the first loaf cut, and a done step is refused.
      candidates = {mine(kKnifeBread1), mine(kKnifeBread2)};
      break;
    case Move::kCutSlice:
      candidates = {mine(kKnifeBreadCut1), mine(kKnifeBreadCut2)};
      break;
    case Move::kSpreadButter:
      candidates = {mine(kKnifeButter1)};
      break;
    case Move::kLayCheese:
      candidates = {mine(kCheese1)};
      break;
    case Move::kLayHam:
      candidates = {mine(kHam1)};
      break;
    case Move::kLayTop:
      candidates = {mine(kBread1)};
      break;
    case Move::kCutSandwich:
      candidates = {mine(kKnifeSandwich1)};
      break;
  }
  if (board[kKnifeSandwich2]) return std::nullopt;
  for (const Step step : candidates) {
    if (IsAllowed(board, step)) return step;
  }
  return std::nullopt;
}

std::optional<RecipeRules::Board> RecipeRules::Apply(const Board& board, const Move& move) {
  const std::optional<Step> step = StepOf(board, move);
  if (!step) return std::nullopt;
  Board next = board;
  // A valid board stays valid, since the step's needs are already done.
  next.done[*step] = true;
  return next;
}

}  // namespace sb
