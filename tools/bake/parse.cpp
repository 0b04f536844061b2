/*
 * Parses numbers, points, transforms, colours and statements out of text. Split does the cutting,
 * and ParseNumbers does the counting and checking on which ParseNumber, ParsePoint, ParseRect and
 * TransformStep build. Errors go to place.Fail, and the code after such a call relies on it not
 * returning.
 */
#include "tools/bake/parse.h"

#include <fmt/core.h>

#include <charconv>

namespace sb::bake {
namespace {

constexpr std::string_view kSpace = " \t\r\n";

// Takes one number off the front of `text`.
bool TakeNumber(std::string_view& text, float& value) {
  // std::from_chars does not accept a leading plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  text.remove_prefix(end - text.data());
  if (text.starts_with("px")) text.remove_prefix(2);
  // std::from_chars also reads "inf" and "nan", which the second test turns down.
  return error == std::errc() && std::isfinite(value);
}

Transform TransformStep(const std::string& name, std::string_view arguments, const SourcePlace& place) {
  std::vector<float> n = ParseNumbers(arguments, name == "matrix" ? 6 : 1, 6, place);
  const std::size_t given = n.size();
  // The zeros stand in for a missing second translation or a missing centre of rotation, while
  // `given` remembers how many numbers were written.
  n.resize(6);
  if (name == "matrix") return {n[0], n[1], n[2], n[3], n[4], n[5]};
  if (name == "translate" && given <= 2) return {1, 0, 0, 1, n[0], n[1]};
  if (name == "scale" && given <= 2) return {n[0], 0, 0, given == 2 ? n[1] : n[0], 0, 0};
  if (name == "rotate" && given <= 3) {
    // Acts from right to left: moves the centre to the origin, turns, and moves it back.
    return Transform::Of({n[1], n[2]}, {1, 1}, n[0] * kRadiansPerSvgDegree) *
           Transform{1, 0, 0, 1, -n[1], -n[2]};
  }
  // The minus undoes the sign in kRadiansPerSvgDegree, so skewX(45) has a slant of 1.
  const float slant = std::tan(-n[0] * kRadiansPerSvgDegree);
  if (name == "skewX") return {1, 0, slant, 1, 0, 0};
  if (name == "skewY") return {1, slant, 0, 1, 0, 0};
  // Unknown names end up here, and so does a known one with too many numbers, such as translate(1
  // 2 3).
  place.Fail(fmt::format("bad transform {}({})", name, arguments));
}

}  // namespace

std::string Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(kSpace) - first + 1));
}

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string> pieces;
  std::size_t start = text.find_first_not_of(separators);
  while (start != std::string_view::npos) {
    const std::size_t end = text.find_first_of(separators, start);
    pieces.emplace_back(text.substr(start, end - start));
    // After the last piece `end` is npos, so this finds nothing and the loop stops.
    start = text.find_first_not_of(separators, end);
  }
  return pieces;
}

std::vector<float> ParseNumbers(std::string_view text, std::size_t least, std::size_t most,
                                const SourcePlace& place) {
  std::vector<float> numbers;
  // When TakeNumber fails it may leave the text as it was, so the inner loop has to stop on this
  // flag or it would never end.
  bool sound = true;
  for (const std::string& piece : Split(text, " \t\r\n,")) {
    // SVG lets a sign or a second point start the next number, as in "10-20".
    for (std::string_view rest = piece; sound && !rest.empty();)
      sound = TakeNumber(rest, numbers.emplace_back());
  }
  if (!sound || numbers.size() < least || numbers.size() > most) {
    const std::string count = least == most ? std::to_string(least) : fmt::format("{} to {}", least, most);
    place.Fail(fmt::format("expected {} number{}, not \"{}\"", count, most == 1 ? "" : "s", text));
  }
  return numbers;
}

float ParseNumber(std::string_view text, const SourcePlace& place) {
  return ParseNumbers(text, 1, 1, place)[0];
}

Vec2 ParsePoint(std::string_view text, const SourcePlace& place) {
  const std::vector<float> n = ParseNumbers(text, 2, 2, place);
  return {n[0], n[1]};
}

Rect ParseRect(std::string_view text, const SourcePlace& place) {
  const std::vector<float> n = ParseNumbers(text, 4, 4, place);
  return {n[0], n[1], n[2], n[3]};
}

Transform ParseTransform(std::string_view text, const SourcePlace& place) {
  Transform result;
  // The pieces look like "translate(5". Without the Trim, blanks after the last bracket would form
  // a piece of their own and fail for want of a '('.
  for (const std::string& step : Split(Trim(text), ")")) {
    const std::size_t open = step.find('(');
    const std::vector<std::string> name = Split(step.substr(0, open), " \t\r\n,");
    if (open == std::string::npos || name.size() != 1) place.Fail(fmt::format("bad transform \"{}\"", text));
    // Steps multiply on the right, so the one written last acts on a point first, as in SVG.
    result = result * TransformStep(name[0], step.substr(open + 1), place);
  }
  return result;
}

Color ParseColor(std::string_view text, const SourcePlace& place) {
  if (text == "white") return {};
  if (text == "black") return {0, 0, 0};
  std::string digits;
  // Up to five characters mean the short notation, whose digits are doubled: #0008 becomes
  // 00000088, black with an alpha of 136/255.
  for (const char digit : text.substr(text.empty() ? 0 : 1)) digits.append(text.size() <= 5 ? 2 : 1, digit);
  if (digits.size() == 6) digits += "ff";
  // With the digits checked here, std::stoi below cannot meet text it would throw on.
  if (!text.starts_with('#') || digits.size() != 8 ||
      digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
    place.Fail(fmt::format("expected a colour such as #ffe9a8, not \"{}\"", text));
  }
  const auto part = [&](std::size_t index) {
    return static_cast<float>(std::stoi(digits.substr(index * 2, 2), nullptr, 16)) / 255;
  };
  return {part(0), part(1), part(2), part(3)};
}

const std::string& Statement::Word(std::size_t index) const {
  if (index >= words.size()) place.Fail(fmt::format("something must follow \"{}\"", words.back()));
  return words[index];
}

std::vector<Statement> ParseStatements(std::string_view text, SourcePlace place) {
  std::vector<Statement> statements;
  // The line number moves on for blank and commented lines too, so each statement carries the line
  // it stands on.
  for (std::size_t start = 0; start < text.size(); ++place.line) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = text.substr(start, end - start);
    // The blank after '#' tells a comment from a colour such as #fff. The comment is cut off
    // before the split, so a ';' inside it starts no statement.
    for (const std::string& piece : Split(line.substr(0, line.find("# ")), ";")) {
      if (std::vector<std::string> words = Split(piece, kSpace); !words.empty())
        statements.push_back({std::move(words), place});
    }
    start = end + 1;
  }
  return statements;
}

}  // namespace sb::bake
