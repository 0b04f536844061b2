/*
 * Works out where an element puts its scene object: the pose in its parent, the object's frame in
 * the file, and the transform left over for its drawing. Place joins the element's transforms,
 * picks an origin and lets Decompose turn the result into a pose. The frame is then rebuilt from
 * that pose, so anything the pose cannot hold moves into `from_drawing`.
 */
#include "tools/bake/placement.h"

#include "tools/bake/object_properties.h"
#include "tools/bake/picture_source.h"

namespace sb::bake {
namespace {

Transform Shift(Vec2 by) { return {1, 0, 0, 1, by.x, by.y}; }

std::optional<Rect> ZoneShape(const Element& element) {
  const std::string_view name = element.Get("id");
  const bool unpainted = !element.Has("fill") || element.Get("fill") == "none";
  // Besides the zone names, a plain <rect> named obj_ counts when its own `fill` is absent or
  // none; an inherited fill is not looked at.
  if (!IsZoneName(name) && !(name.starts_with("obj_") && element.Is("rect") && unpainted))
    return std::nullopt;
  if (element.Is("rect"))
    return Rect{element.Number("x"), element.Number("y"), element.Number("width"), element.Number("height")};
  if (element.Is("g") || element.Is("use")) return std::nullopt;
  if (!element.Is("circle") && !element.Is("ellipse"))
    element.Place().Fail("an input zone is a <rect>; turn it with a transform if need be");
  // A circle has only `r` and an ellipse only `rx` and `ry`, so the sums serve both: r = 10 gives
  // a box of 20 by 20.
  const Vec2 radii{element.Number("r") + element.Number("rx"), element.Number("r") + element.Number("ry")};
  return Rect::Around({element.Number("cx"), element.Number("cy")}, radii * 2);
}

// The centre named by a transform that is nothing but "rotate(angle x y)".
std::optional<Vec2> Pivot(const Element& element) {
  const std::vector<std::string> words = Split(element.Get("transform"), "(), ");
  // Counting the brackets tells "rotate(30 100 50)" from "rotate(30) scale(2)", which also splits
  // into four words.
  if (words.size() != 4 || words[0] != "rotate" || std::ranges::count(element.Get("transform"), '(') != 1)
    return std::nullopt;
  return ParsePoint(words[2] + " " + words[3], element.Place());
}

// Needs a determinant other than 0, as it divides by the x scale. For a = -1, d = 1 the x scale is
// -1 and the angle 0, instead of a flipped y with a half turn.
Pose Decompose(const Transform& m) {
  // A mirror can be told as a flip of either axis; take the one that needs less turning.
  const float scale_x = std::hypot(m.a, m.b) * (m.Determinant() < 0 && m.a < 0 ? -1.0f : 1.0f);
  const auto tidy = [](float value) { return std::round(value * 1e4f) / 1e4f; };
  const auto tidy_length = [](float value) { return std::round(value * 100) / 100; };
  const float angle = std::atan2(-m.b / scale_x, m.a / scale_x);
  return {.pos = {tidy_length(m.e), tidy_length(m.f)},
          .scale = {tidy(scale_x), tidy(m.Determinant() / scale_x)},
          .angle = std::abs(angle) < 1e-5f ? 0 : angle};
}

}  // namespace

Placement Place(Attributes& attributes, ObjectKind kind, const Transform& parent_frame, bool keep_scale) {
  const Element& element = attributes.element();
  Placement placement;
  if (kind == ObjectKind::kNode) placement.zone = ZoneShape(element);

  const bool has_position = (element.Is("use") || element.Is("text") || element.Is("svg")) &&
                            (element.Has("x") || element.Has("y"));
  const Transform drawing =
      FileTransform(element) * Shift(has_position ? Vec2{element.Number("x"), element.Number("y")} : Vec2{});
  if (drawing.Determinant() == 0)
    attributes.place().Fail("a transform cannot scale to nothing; use data-scale");

  // The first origin found wins: the attribute, the zone's centre, then the pivot, which stays put
  // however far the element is turned.
  std::optional<Vec2> origin = attributes.Point("origin");
  if (!origin && placement.zone) origin = placement.zone->Centre();
  if (!origin && !has_position) origin = Pivot(element);
  // Settled before the fallback to `data-rect`, which moves the origin but does not make it a
  // chosen one.
  placement.origin_is_chosen = origin || has_position || element.Has("transform");
  if (!placement.origin_is_chosen && IsZoneName(element.Get("id")) && element.Has("data-rect") &&
      element.Get("data-rect") != "auto") {
    origin = ParseRect(element.Get("data-rect"), attributes.place()).Centre();
  }

  placement.pose = Decompose(parent_frame.Inverse() * drawing * Shift(origin.value_or(Vec2{})));
  if (!keep_scale) placement.pose.scale = {1, 1};
  // Built from the rounded pose, so `from_drawing` takes up the rounding as well. With
  // `keep_scale` off, an element scaled by 2 gets pose scale 1 and a `from_drawing` that doubles.
  placement.frame =
      parent_frame * Transform::Of(placement.pose.pos, placement.pose.scale, placement.pose.angle);
  placement.from_drawing = placement.frame.Inverse() * drawing;
  return placement;
}

}  // namespace sb::bake
