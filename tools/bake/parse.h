#pragma once

// The small notations found in attributes and <metadata>. Each parser fails at the place it is given.

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/geometry.h"
#include "tools/bake/source_place.h"

namespace sb::bake {

// SVG's degrees run clockwise, the engine's radians the other way.
inline constexpr float kRadiansPerSvgDegree = -kPi / 180;

std::string Trim(std::string_view text);
// The non-empty pieces between any of the `separators`.
std::vector<std::string> Split(std::string_view text, std::string_view separators);

float ParseNumber(std::string_view text, const SourcePlace& place);
// Between `least` and `most` numbers, apart by spaces or commas.
std::vector<float> ParseNumbers(std::string_view text, std::size_t least, std::size_t most,
                                const SourcePlace& place);
Vec2 ParsePoint(std::string_view text, const SourcePlace& place);
Rect ParseRect(std::string_view text, const SourcePlace& place);
Transform ParseTransform(std::string_view text, const SourcePlace& place);

Color ParseColor(std::string_view text, const SourcePlace& place);

struct Statement {
  std::vector<std::string> words;  // Never empty.
  SourcePlace place;

  const std::string& Word(std::size_t index) const;
};

// Statements end at ';' or a line's end; "# " starts a comment. `place` is where the text begins.
std::vector<Statement> ParseStatements(std::string_view text, SourcePlace place);

}  // namespace sb::bake
