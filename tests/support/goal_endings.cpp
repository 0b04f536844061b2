/*
 * Finds the goals that end on a take although more is asked of the player. `GoalReachingStep`
 * gives the step that ends each goal, and only "get_" steps are looked at. Such a goal is listed
 * if its text asks for a use, or if the next goal starts with the item step right after it in the
 * walkthrough.
 */
#include "tests/support/goal_endings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <sstream>
#include <string_view>

#include "tests/support/goal_reaching.h"

namespace sb {
namespace {

// Words by which a goal asks for an item to be put somewhere, which no take can do.
constexpr std::array<std::string_view, 14> kUseWords = {"put",  "bring", "give", "use",  "mend",
                                                        "fill", "melt",  "hang", "wrap", "swipe",
                                                        "lay",  "show",  "try",  "take"};

bool AsksForAUse(const std::string& text) {
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    // With punctuation dropped and case lowered, "Bring," matches "bring"; whole words are
    // compared, so "input" does not match "put".
    std::erase_if(word, [](unsigned char letter) { return std::ispunct(letter) != 0; });
    std::ranges::transform(word, word.begin(), [](unsigned char letter) { return std::tolower(letter); });
    if (std::ranges::find(kUseWords, word) != kUseWords.end()) return true;
  }
  // "... for the fuse box": the item's place is named.
  return text.find(" for the ") != std::string::npos;
}

bool IsItemStep(const std::string& step) { return step.starts_with("get_") || step.starts_with("use_"); }

}  // namespace

std::vector<std::string> GoalsEndingOnATakeTooSoon(const std::vector<LevelTask>& tasks,
                                                   const std::vector<std::string>& walkthrough,
                                                   const std::function<std::string(int)>& words) {
  std::vector<std::string> found;
  for (std::size_t index = 0; index < tasks.size(); ++index) {
    const std::string step = GoalReachingStep(tasks, index, walkthrough);
    if (!step.starts_with("get_")) continue;
    const int number = static_cast<int>(index) + 1;
    // With "get_a" and "use_b" side by side in the walkthrough, a goal ending on "get_a" is listed
    // when the next one starts with "use_b".
    const bool next_meets_it =
        index + 1 < tasks.size() && IsItemStep(tasks[index + 1].start) &&
        std::ranges::find(walkthrough, step) + 1 == std::ranges::find(walkthrough, tasks[index + 1].start);
    if (AsksForAUse(words(number)) || next_meets_it) found.push_back(std::to_string(number) + ": " + step);
  }
  return found;
}

}  // namespace sb
