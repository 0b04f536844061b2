/*
 * Compares names by decoding both into code points, lowering each letter through one table of runs
 * and testing the results for equality. Letters that no run covers compare as they are.
 */
#include "game/interface/windows/player_names.h"

#include <string>

#include "engine/base/utf8.h"

namespace sb {
namespace {

// A run of capitals, `step` apart, whose small letters lie `offset` further on.
struct Capitals {
  char32_t first;
  char32_t last;
  char32_t offset;
  char32_t step = 1;
};

// The one-letter run turns ς into σ, so both small sigmas compare equal.
constexpr Capitals kCapitals[] = {{U'A', U'Z', 32},   {U'À', U'Ö', 32},   {U'Ø', U'Þ', 32},
                                  {U'Ā', U'Į', 1, 2}, {U'Ĺ', U'Ň', 1, 2}, {U'Ŋ', U'Ŷ', 1, 2},
                                  {U'Ź', U'Ž', 1, 2}, {U'Α', U'Ω', 32},   {U'ς', U'ς', 1},
                                  {U'Ѐ', U'Џ', 80},   {U'А', U'Я', 32},   {U'Ґ', U'Ҿ', 1, 2}};

char32_t ToLower(char32_t letter) {
  for (const Capitals& run : kCapitals) {
    // A step of 2 takes every other letter: Ā (U+0100) becomes U+0101, but U+0101 stays.
    if (letter >= run.first && letter <= run.last && (letter - run.first) % run.step == 0)
      return letter + run.offset;
  }
  return letter;
}

std::u32string Folded(std::string_view name) {
  std::u32string letters = DecodeUtf8(name);
  for (char32_t& letter : letters) letter = ToLower(letter);
  return letters;
}

}  // namespace

bool IsSameName(std::string_view first, std::string_view second) { return Folded(first) == Folded(second); }

}  // namespace sb
