/*
 * Works out the area a node covers, for hit tests, sizes and overlaps. Shape gathers one piece per
 * contributing node, with the inverse of its transform, so that a point can be carried back into
 * that node's coordinates and tested there by OwnShapeContains. Pieces hold plain pointers to
 * nodes, so a Shape must not outlive the nodes it was built from.
 */
#include "engine/scene/shape.h"

#include <algorithm>

#include "engine/assets/asset_library.h"
#include "engine/scene/world.h"

namespace sb {
namespace {

// Two shapes are compared at this many points along each side of the box they share.
constexpr int kOverlapSamples = 32;

Rect Enclosing(const Rect& a, const Rect& b) {
  const float left = std::min(a.x, b.x);
  const float top = std::min(a.y, b.y);
  return {left, top, std::max(a.x + a.w, b.x + b.w) - left, std::max(a.y + a.h, b.y + b.h) - top};
}

std::optional<Rect> BoxBeforeOffset(const World& world, const Node& node) {
  // The first source that applies wins. A video without a crop, for instance, has no box unless it
  // has a grid.
  if (node.text) return world.LayoutOf(node).box;
  if (node.kind == ObjectKind::kSprite && node.picture)
    return Rect::Around(node.picture->offset, node.picture->size);
  if (node.Video() && node.crop.on) return node.crop.rect.Normalized();
  if (!node.grid || node.grid->vertices.empty()) return std::nullopt;
  // Starts at a vertex, because an empty box at zero would pull the origin into the result.
  Rect box = Rect::Around(node.grid->vertices.front(), {});
  for (const Vec2 vertex : node.grid->vertices) box = Enclosing(box, Rect::Around(vertex, {}));
  return box;
}

}  // namespace

std::optional<Rect> DrawnBox(const World& world, const Node& node) {
  auto box = BoxBeforeOffset(world, node);
  if (box) box = Rect{box->x + node.draw_offset.x, box->y + node.draw_offset.y, box->w, box->h};
  return box;
}

Vec2 DrawnSize(const World& world, const Node& node) {
  if (const auto box = DrawnBox(world, node)) return box->Size();
  // Shape prefers an input rectangle, so a node that draws nothing but has one gets that
  // rectangle's size.
  return Shape(world, node, {}).Bounds().Size();
}

bool OwnShapeContains(const World& world, const Node& node, Vec2 local) {
  // The rectangle replaces the drawn shape altogether, whether it is larger or smaller.
  if (node.input_rect.on) return node.input_rect.rect.Contains(local);
  const auto box = DrawnBox(world, node);
  if (!box || !box->Contains(local)) return false;
  if (node.kind != ObjectKind::kSprite || node.picture->opaque) return true;
  const HitMask* mask = world.engine.Assets().FindMask(*node.picture);
  // The mask is asked in fractions of the box: with x 10 and width 40, a local x of 20 becomes
  // 0.25. A picture without a mask counts as solid.
  return !mask || mask->Covers({(local.x - box->x) / box->w, (local.y - box->y) / box->h});
}

Shape::Shape(const World& world, const Node& node, const Transform& to_space, Reach reach)
    : world_(world), bounds_(Rect::Around(to_space.Apply({}), {})) {
  Gather(node, to_space, reach);
}

void Shape::Gather(const Node& node, const Transform& to_space, Reach reach) {
  // A transform scaled to nothing has no inverse, and the children would inherit it, so the whole
  // branch covers nothing.
  if (to_space.Determinant() == 0) return;
  const auto box = node.input_rect.on ? node.input_rect.rect : DrawnBox(world_, node);
  if (box) {
    const Rect bounds = to_space.Bounds(*box);
    // The first piece replaces the starting point at the node's origin, which would otherwise
    // stretch the bounds.
    bounds_ = pieces_.empty() ? bounds : Enclosing(bounds_, bounds);
    pieces_.push_back({&node, to_space.Inverse(), bounds});
    // The same rule holds further down: a child with a shape of its own hides its children's
    // shapes.
    if (reach == Reach::kOwnOrDescendants) return;
  }
  for (const Node* child : node.children) {
    // Visibility is tested on children alone, so the node that was asked about counts even while
    // hidden.
    if (child->visible) Gather(*child, to_space * child->Local(), reach);
  }
}

bool Shape::Contains(Vec2 point) const {
  return std::ranges::any_of(pieces_, [&](const Piece& piece) {
    // The bounds are a cheap first test; a turned node does not fill them, so the exact test must
    // follow.
    return piece.bounds.Contains(point) && OwnShapeContains(world_, *piece.node, piece.to_local.Apply(point));
  });
}

bool Shape::Overlaps(const Shape& other) const {
  const Rect shared = bounds_.Intersection(other.bounds_);
  if (shared.Empty()) return false;
  for (int row = 0; row < kOverlapSamples; ++row) {
    for (int column = 0; column < kOverlapSamples; ++column) {
      // Samples the middle of each cell: a shared width of 64 gives offsets 1, 3, 5 and so on to
      // 63.
      const Vec2 point{shared.x + shared.w * (column + 0.5) / kOverlapSamples,
                       shared.y + shared.h * (row + 0.5) / kOverlapSamples};
      if (Contains(point) && other.Contains(point)) return true;
    }
  }
  return false;
}

}  // namespace sb
