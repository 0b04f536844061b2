// Obj: the tree, properties, places and handlers. What moves is in obj_motion.cpp.

#include "engine/scene/obj.h"

#include "engine/scene/node_properties.h"
#include "engine/scene/shape.h"
#include "engine/scene/world.h"

namespace sb {
namespace {

std::optional<Rect> IfOn(const SwitchedRect& switched) {
  return switched.on ? std::optional(switched.rect) : std::nullopt;
}

// Without a rectangle only the flag goes off and the old values stay: a 50 by 20 crop that is
// switched off still holds 50 by 20, and writing kCropRectInit alone brings it back.
void Switch(SwitchedRect& switched, std::optional<Rect> rect) {
  switched = {rect.has_value(), rect.value_or(switched.rect)};
}

// The map from the node's coordinates to those of `space`. An ancestor is reached by walking up to
// it, which stays exact while something above it is scaled to nothing (a zone that begins to open).
Transform Between(const Node& node, const Node* space) {
  // When space is not above the node, the walk stops at the first link that also contains space
  // and goes down from there. For siblings at x 10 and x 30, unturned and unscaled, that is +10 up
  // to the parent and the inverse of +30 down, so the node's origin lands at -20. The inner call
  // then has link above space and reaches it directly. With no common ancestor, both sides go
  // through the field.
  Transform result;
  const Node* link = &node;
  for (; link && link != space; link = link->parent) {
    if (space && space->IsInside(*link)) return Between(*space, link).Inverse() * result;
    result = link->Local() * result;
  }
  return link == space ? result : space->ToField().Inverse() * result;
}

}  // namespace

// The name is looked up again on each call, so no node pointer outlives a method. Reads use Find,
// and so do Detach, Delete and the stopping methods, for which a missing object is no problem;
// methods that set something use Require, which can report it.
Node* Obj::Find() const { return world_->tree.Find(name_); }
Node* Obj::Require() const { return world_->Require(name_); }

bool Obj::Exists() const { return Find() != nullptr; }

ObjectKind Obj::Kind() const {
  const Node* node = Find();
  return node ? node->kind : ObjectKind::kNode;
}

// Both names are resolved before either is tested, so a missing parent is noticed even when the
// object is missing too.
const Obj& Obj::AttachTo(const std::string& parent) const {
  Node* node = Require();
  Node* new_parent = world_->Require(parent);
  if (node && new_parent) world_->tree.Attach(*node, *new_parent);
  return *this;
}

const Obj& Obj::Detach() const {
  if (Node* node = Find()) world_->tree.Detach(*node);
  return *this;
}

void Obj::Delete() const {
  if (Node* node = Find()) world_->tree.Delete(*node);
}

std::string Obj::Parent() const {
  const Node* node = Find();
  return node && node->parent ? node->parent->name : "";
}

// The names are copies, so a caller may detach or delete children while going through the list.
std::vector<std::string> Obj::Children() const {
  std::vector<std::string> names;
  if (const Node* node = Find()) {
    for (const Node* child : node->children) names.push_back(child->name);
  }
  return names;
}

bool Obj::IsInside(const std::string& ancestor) const {
  const Node* node = Find();
  const Node* outer = world_->tree.Find(ancestor);
  return node && outer && node->IsInside(*outer);
}

bool Obj::IsShown() const {
  const Node* node = Find();
  return node && world_->IsOnScreenWith(*node, &Node::visible);
}

// IsShown is false for a missing object, so it must come first: it guards the dereference of
// Find().
bool Obj::IsInputEnabled() const { return IsShown() && world_->IsOnScreenWith(*Find(), &Node::input); }

std::optional<Value> Obj::Get(Prop prop) const {
  const Node* node = Find();
  return node ? ReadProperty(*world_, *node, prop) : std::nullopt;
}

float Obj::Number(Prop prop) const { return Get(prop).value_or(Value()).Number(); }

const Obj& Obj::Set(Prop prop, const Value& value) const {
  if (Node* node = Require()) WriteProperty(*world_, *node, prop, value);
  return *this;
}

// Entries are written in list order, so the later of two entries for one property wins.
const Obj& Obj::Set(const Properties& properties) const {
  for (const auto& [prop, value] : properties) Set(prop, value);
  return *this;
}

// Goes through the ids in ascending order and keeps what this kind has. The drawn size is left out
// because it follows from the content and WriteProperty ignores it.
Properties Obj::GetAll() const {
  Properties properties;
  for (int index = 0; index < kPropCount; ++index) {
    const auto prop = static_cast<Prop>(index);
    if (prop == Prop::kDrawW || prop == Prop::kDrawH) continue;
    if (auto value = Get(prop)) properties.emplace_back(prop, std::move(*value));
  }
  return properties;
}

// The first match wins. An attribute that is present but empty cannot be told from an absent one.
std::string Obj::Extra(const std::string& key) const {
  const Node* node = Find();
  if (!node || !node->data) return "";
  for (const auto& [name, value] : node->data->extras) {
    if (name == key) return value;
  }
  return "";
}

Vec2 Obj::Pos() const { return {X(), Y()}; }
Vec2 Obj::Scale() const { return {Number(Prop::kScaleX), Number(Prop::kScaleY)}; }
Color Obj::GetColor() const { return {Number(Prop::kColorR), Number(Prop::kColorG), Number(Prop::kColorB)}; }
Vec2 Obj::DrawOffset() const { return {Number(Prop::kDrawOffX), Number(Prop::kDrawOffY)}; }
Vec2 Obj::DrawSize() const { return {Number(Prop::kDrawW), Number(Prop::kDrawH)}; }
std::string Obj::Res() const { return Get(Prop::kRes).value_or(Value()).Text(); }
std::optional<Rect> Obj::InputRect() const { return Exists() ? IfOn(Find()->input_rect) : std::nullopt; }
std::optional<Rect> Obj::CropRect() const { return Exists() ? IfOn(Find()->crop) : std::nullopt; }

const Obj& Obj::SetPos(Vec2 position) const { return SetX(position.x).SetY(position.y); }
const Obj& Obj::SetScale(Vec2 scale) const { return Set(Prop::kScaleX, scale.x).Set(Prop::kScaleY, scale.y); }
const Obj& Obj::SetDrawOffset(Vec2 offset) const {
  return Set(Prop::kDrawOffX, offset.x).Set(Prop::kDrawOffY, offset.y);
}

const Obj& Obj::SetColor(Color color) const {
  return Set(Prop::kColorR, color.r).Set(Prop::kColorG, color.g).Set(Prop::kColorB, color.b);
}

const Obj& Obj::SetInputRect(std::optional<Rect> rect) const {
  if (Node* node = Require()) Switch(node->input_rect, rect);
  return *this;
}

const Obj& Obj::SetCropRect(std::optional<Rect> rect) const {
  if (Node* node = Require()) Switch(node->crop, rect);
  return *this;
}

// The node's own origin is mapped, so its pose counts as well. A space that is not found is taken
// as the field, here and in the other methods that take one.
Vec2 Obj::PosIn(const std::string& space) const {
  const Node* node = Find();
  return node ? Between(*node, world_->tree.Find(space)).Apply({}) : Vec2{};
}

// Angles are summed up both parent chains and subtracted, without wrapping: 0.5 under a parent at
// 6.0 gives 6.5 in the field. Scales play no part.
float Obj::AngleIn(const std::string& space) const {
  const auto total = [](const Node* node) {
    float angle = 0;
    for (; node; node = node->parent) angle += node->pose.angle;
    return angle;
  };
  return Exists() ? total(Find()) - total(world_->tree.Find(space)) : 0;
}

// Divides the products of the scales along both chains: 0.5 seen from a space at 2 gives 0.25. An
// axis on which space is scaled to nothing answers 0 instead of dividing by zero. Unlike PosIn,
// this also applies when the zero comes from a shared ancestor.
Vec2 Obj::ScaleIn(const std::string& space) const {
  const Node* node = Find();
  if (!node) return {};
  const Node* outer = world_->tree.Find(space);
  const Vec2 own = node->FieldScale();
  const Vec2 unit = outer ? outer->FieldScale() : Vec2{1, 1};
  return {unit.x == 0 ? 0 : own.x / unit.x, unit.y == 0 ? 0 : own.y / unit.y};
}

Vec2 Obj::ToField(Vec2 local) const { return Exists() ? Find()->ToField().Apply(local) : local; }
Vec2 Obj::FromField(Vec2 point) const { return Exists() ? Find()->ToField().Inverse().Apply(point) : point; }

Rect Obj::BoundsIn(const std::string& space) const {
  const Node* node = Find();
  return node ? Shape(*world_, *node, Between(*node, world_->tree.Find(space))).Bounds() : Rect{};
}

bool Obj::ContainsPoint(Vec2 field_point) const {
  const Node* node = Find();
  return node && Shape(*world_, *node, node->ToField()).Contains(field_point);
}

// Both shapes are brought into field coordinates first, so the objects may hang under different
// parents.
bool Obj::Overlaps(const std::string& other) const {
  const Node* first = Find();
  const Node* second = world_->tree.Find(other);
  return first && second &&
         Shape(*world_, *first, first->ToField()).Overlaps(Shape(*world_, *second, second->ToField()));
}

// The table for all events is allocated with the first handler and stays; an empty handler only
// clears its own slot.
const Obj& Obj::SetHandler(Event event, Handler handler) const {
  if (Node* node = Require()) {
    if (!node->handlers) node->handlers = std::make_unique<std::array<Handler, kEventCount>>();
    (*node->handlers)[static_cast<std::size_t>(event)] = std::move(handler);
  }
  return *this;
}

Handler Obj::GetHandler(Event event) const { return Exists() ? Find()->GetHandler(event) : Handler(); }

// The handler is held in a local, so it survives the call even if it replaces itself or deletes
// its object.
void Obj::Call(Event event) const {
  if (const Handler handler = GetHandler(event)) handler({name_, world_->input.Pointer()});
}

// Writes the block directly, because setting kText would clear the literal flag on anything but a
// text edit and look for a missing text id.
const Obj& Obj::SetLiteralText(const std::string& text) const {
  if (Node* node = Require(); node && node->text) {
    node->text->Edit().style.text = text;
    node->text->Edit().literal = true;
  }
  return *this;
}

// Relies on the parameter ids following one another: index 2 gives kParam0 + 2, which is kParam2.
// Without the range check, another index would write some unrelated property.
const Obj& Obj::SetParam(int index, const std::string& text) const {
  if (index < 0 || index >= kTextParamCount) return *this;
  return Set(static_cast<Prop>(static_cast<int>(Prop::kParam0) + index), text);
}

const Obj& Obj::SetAlign(TextAlign horizontal, TextAlign vertical) const {
  return Set(Prop::kAlign, static_cast<int>(horizontal)).Set(Prop::kVAlign, static_cast<int>(vertical));
}

std::string Obj::Text() const { return Get(Prop::kText).value_or(Value()).Text(); }

bool Obj::IsLiteralText() const {
  const Node* node = Find();
  return node && node->text && node->text->Content().literal;
}

std::string Obj::ShownText() const {
  const Node* node = Find();
  return node && node->text ? world_->LayoutOf(*node).plain : "";
}

int Obj::LineCount() const {
  const Node* node = Find();
  return node && node->text ? world_->LayoutOf(*node).line_count : 0;
}

// A missing object, a node without a grid and an index out of range all answer the zero point,
// just like a vertex that lies there.
Vec2 Obj::GridPoint(int index) const {
  const Node* node = Find();
  if (!node || !node->grid || index < 0 || index >= std::ssize(node->grid->vertices)) return {};
  return node->grid->vertices[index];
}

const Obj& Obj::SetGridPoint(int index, Vec2 position) const {
  Node* node = Require();
  if (node && node->grid && index >= 0 && index < std::ssize(node->grid->vertices)) {
    node->grid->vertices[index] = position;
  }
  return *this;
}

}  // namespace sb
