/*
 * Refuses files with strokes that would paint nothing: level or upright ones whose gradient is
 * measured by the shape's box, which then has no width or height. RefuseStraightGradientStrokes
 * walks the tree, finds for each element the stroke paint in force and a box of its points, and
 * looks up the gradient only when that box is flat. The readers of paint, points and paths give
 * nothing where they cannot tell, and such a shape is let through. The faults of a file go into
 * one exception.
 */
#include "tools/bake/straight_strokes.h"

#include <fmt/core.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "tools/bake/parse.h"

namespace sb::bake {
namespace {

constexpr std::string_view kSeparators = " \t\r\n,";
constexpr std::string_view kPathCommands = "MmLlHhVvCcSsQqTtAaZz";
// Coordinates closer than this count as one; source files give two decimals at most.
constexpr float kFlat = 1e-4f;

// Takes one number off the front of `data`, after any separators.
std::optional<float> TakeNumber(std::string_view& data) {
  const std::size_t start = data.find_first_not_of(kSeparators);
  // With nothing but separators left, `start` is npos, so this empties the data and the parsing
  // below fails.
  data.remove_prefix(std::min(start, data.size()));
  // SVG allows a leading plus, std::from_chars does not.
  if (data.starts_with('+')) data.remove_prefix(1);
  float value = 0;
  const auto [end, error] = std::from_chars(data.data(), data.data() + data.size(), value);
  // from_chars also accepts "inf" and "nan", which are no coordinates. It stops where a number
  // ends, so "10-5" gives 10 and then -5.
  if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
  data.remove_prefix(end - data.data());
  return value;
}

// How many numbers one segment of a path command takes.
int ArgumentCount(char command) {
  switch (std::toupper(command)) {
    case 'H':
    case 'V':
      return 1;
    case 'S':
    case 'Q':
      return 4;
    case 'C':
      return 6;
    case 'A':
      return 7;
    case 'Z':
      return 0;
    default:
      return 2;
  }
}

// The smallest box round the points added so far; empty until the first.
class PointBox {
 public:
  void Add(Vec2 point) { box_ = box_ ? box_->Union({point.x, point.y, 0, 0}) : Rect{point.x, point.y, 0, 0}; }
  Rect Get() const { return box_.value_or(Rect{}); }

 private:
  std::optional<Rect> box_;
};

// A presentation property of the element itself: its `style` outranks its attribute.
std::string_view OwnPaint(pugi::xml_node node, std::string_view property) {
  const std::string_view style = node.attribute("style").value();
  for (std::size_t start = 0; start < style.size();) {
    const std::size_t end = std::min(style.find(';', start), style.size());
    const std::string_view declaration = style.substr(start, end - start);
    const std::size_t colon = declaration.find(':');
    if (colon != std::string_view::npos && Trim(declaration.substr(0, colon)) == property) {
      const std::string_view value = declaration.substr(colon + 1);
      const std::size_t first = value.find_first_not_of(kSeparators);
      return first == std::string_view::npos
                 ? ""
                 : value.substr(first, value.find_last_not_of(kSeparators) - first + 1);
    }
    start = end + 1;
  }
  return node.attribute(std::string(property).c_str()).value();
}

std::string_view StrokeOf(const Element& shape) {
  // Stroke is inherited, so the nearest element upwards that states one wins. "none" counts as
  // stated and ends the search.
  for (pugi::xml_node holder = shape.node; holder; holder = holder.parent()) {
    if (const std::string_view paint = OwnPaint(holder, "stroke"); !paint.empty()) return paint;
  }
  return "";
}

// The id in "url(#id)", possibly followed by a fallback colour.
std::optional<std::string> PaintServerId(std::string_view paint) {
  constexpr std::string_view kStart = "url(#";
  if (!paint.starts_with(kStart)) return std::nullopt;
  // "url(#glow) red" gives "glow"; a plain colour gives nothing.
  const std::size_t close = paint.find(')');
  if (close == std::string_view::npos) return std::nullopt;
  return std::string(Trim(paint.substr(kStart.size(), close - kStart.size())));
}

// A gradient takes the units of the one it refers to when it states none.
bool SpansItsShapesBox(Element gradient, const ArtLibrary& library) {
  constexpr int kMostLinks = 16;
  // SVG measures gradients by the box unless told otherwise, so a chain that ends without stating
  // units counts as true. The limit ends chains that run in a circle.
  for (int link = 0; link < kMostLinks; ++link) {
    if (!gradient.Is("linearGradient") && !gradient.Is("radialGradient")) return false;
    if (gradient.Has("gradientUnits")) return gradient.Get("gradientUnits") != "userSpaceOnUse";
    std::string_view href = gradient.Has("href") ? gradient.Get("href") : gradient.Get("xlink:href");
    if (!href.starts_with('#')) return true;
    href.remove_prefix(1);
    gradient = library.Resolve(gradient, std::string(href));
  }
  return true;
}

std::optional<Rect> PointsBox(std::string_view points) {
  PointBox box;
  while (true) {
    const std::optional<float> x = TakeNumber(points);
    if (!x) break;
    const std::optional<float> y = TakeNumber(points);
    if (!y) return std::nullopt;
    box.Add({*x, *y});
  }
  return box.Get();
}

// The box of what `shape` draws, where that may be a line; nothing for a shape that always has an area.
std::optional<Rect> ShapeBox(const Element& shape) {
  if (shape.Is("line")) {
    const Vec2 from{shape.Number("x1"), shape.Number("y1")};
    const Vec2 to{shape.Number("x2"), shape.Number("y2")};
    // A line drawn from right to left has a negative width, which IsStraight would take for flat:
    // from x 10 to 0 it is -10, and 10 once normalized.
    return Rect{from.x, from.y, to.x - from.x, to.y - from.y}.Normalized();
  }
  if (shape.Is("path")) return PathPointBox(shape.Get("d"));
  if (shape.Is("polyline") || shape.Is("polygon")) return PointsBox(shape.Get("points"));
  return std::nullopt;
}

// One flat side is enough; a diagonal line has both and passes.
bool IsStraight(const Rect& box) { return box.w < kFlat || box.h < kFlat; }

std::string Fault(const Element& stroke, const std::string& gradient) {
  const std::string name = stroke.Has("id")
                               ? fmt::format("<{} id=\"{}\">", stroke.node.name(), stroke.Get("id"))
                               : fmt::format("this <{}>", stroke.node.name());
  return stroke.Place().Error(fmt::format(
      "{} is a straight level or upright stroke painted with #{}, a gradient that spans the stroke's box, "
      "which has no width or height, so it paints nothing; give the stroke a gradient with "
      "gradientUnits=\"userSpaceOnUse\", or a solid colour",
      name, gradient));
}

}  // namespace

std::optional<Rect> PathPointBox(std::string_view data) {
  PointBox box;
  Vec2 current;
  Vec2 subpath_start;
  char command = 0;
  while (true) {
    const std::size_t next = data.find_first_not_of(kSeparators);
    if (next == std::string_view::npos) break;
    data.remove_prefix(next);
    // Numbers without a new letter repeat the last command. Before any command, or after Z, which
    // takes none, they make the path malformed.
    if (kPathCommands.find(data.front()) != std::string_view::npos) {
      command = data.front();
      data.remove_prefix(1);
    } else if (command == 0 || ArgumentCount(command) == 0) {
      return std::nullopt;
    }
    const char upper = static_cast<char>(std::toupper(command));
    // An arc's flags run together with its numbers, and its bulge leaves the box of its ends.
    if (upper == 'A') return std::nullopt;
    if (upper == 'Z') {
      // A relative command after a close counts from the start of the subpath.
      current = subpath_start;
      continue;
    }
    std::vector<float> numbers;
    for (int i = 0; i < ArgumentCount(command); ++i) {
      const std::optional<float> number = TakeNumber(data);
      if (!number) return std::nullopt;
      numbers.push_back(*number);
    }
    const bool relative = command != upper;
    // All pairs of a segment count from where it begins: at {10, 10}, "c 1 2 3 4 5 6" adds {11,
    // 12}, {13, 14} and {15, 16}.
    const Vec2 origin = relative ? current : Vec2{};
    if (upper == 'H') {
      current.x = numbers[0] + origin.x;
    } else if (upper == 'V') {
      current.y = numbers[0] + origin.y;
    } else {
      // Control points count too: a curve stays within the hull of its points, so it is flat if
      // they are. The mirrored point that S and T imply may be left out, as it can leave the line
      // only if the point it mirrors did.
      for (std::size_t i = 0; i + 1 < numbers.size(); i += 2)
        box.Add(origin + Vec2{numbers[i], numbers[i + 1]});
      current = origin + Vec2{numbers[numbers.size() - 2], numbers.back()};
    }
    // Needed for H and V, whose end has not been added yet.
    box.Add(current);
    if (upper == 'M') {
      subpath_start = current;
      // Further pairs after a move draw lines.
      command = relative ? 'l' : 'L';
    }
  }
  return box.Get();
}

void RefuseStraightGradientStrokes(const SvgFile& file, const ArtLibrary& library) {
  std::vector<std::string> faults;
  const auto visit = [&](const auto& self, const Element& element) -> void {
    const std::optional<std::string> id = PaintServerId(StrokeOf(element));
    const std::optional<Rect> box = id ? ShapeBox(element) : std::nullopt;
    // The order matters: a gradient is looked up only for a shape whose box is known and flat.
    if (box && IsStraight(*box) && SpansItsShapesBox(library.Resolve(element, *id), library))
      faults.push_back(Fault(element, *id));
    for (const Element& child : element.Children()) self(self, child);
  };
  visit(visit, {&file, file.root()});
  if (faults.empty()) return;
  // Joined by line breaks, each with its own place, so that one run shows every fault found in the
  // file.
  std::string message = faults.front();
  for (std::size_t i = 1; i < faults.size(); ++i) message += "\n" + faults[i];
  throw BakeError(message);
}

}  // namespace sb::bake
