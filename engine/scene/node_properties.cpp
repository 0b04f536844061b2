/*
 * Maps a property id to a node's value for reading and writing. A request first tries the fields
 * of the node itself, then those of its text block if it has one, and last the values that are
 * computed or need a routine to change. The first two steps use the same visitors in both
 * directions, so a field added there can at once be read and written. Writes also do follow-up
 * work, such as dropping the parent's cached depth order, which a direct write to the field skips.
 */
#include "engine/scene/node_properties.h"

#include "engine/animation/playback.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/shape.h"
#include "engine/scene/world.h"

namespace sb {
namespace {

// These templates serve const and mutable nodes alike. Each calls `visit` with the field behind
// `prop` and answers whether there is one.
template <class NodeType, class Visit>
bool VisitPlainField(NodeType& node, Prop prop, Visit visit) {
  // clang-format off
  switch (prop) {
    case Prop::kPosX: return visit(node.pose.pos.x);
    case Prop::kPosY: return visit(node.pose.pos.y);
    case Prop::kPosZ: return visit(node.z);
    case Prop::kScaleX: return visit(node.pose.scale.x);
    case Prop::kScaleY: return visit(node.pose.scale.y);
    case Prop::kAng: return visit(node.pose.angle);
    case Prop::kAlpha: return visit(node.pose.alpha);
    case Prop::kColorR: return visit(node.pose.color.r);
    case Prop::kColorG: return visit(node.pose.color.g);
    case Prop::kColorB: return visit(node.pose.color.b);
    case Prop::kVisible: return visit(node.visible);
    case Prop::kActive: return visit(node.active);
    case Prop::kInput: return visit(node.input);
    case Prop::kDrag: return visit(node.drag);
    case Prop::kDragDrop: return visit(node.dragdrop);
    case Prop::kInputRectInit: return visit(node.input_rect.on);
    case Prop::kInputRectX: return visit(node.input_rect.rect.x);
    case Prop::kInputRectY: return visit(node.input_rect.rect.y);
    case Prop::kInputRectW: return visit(node.input_rect.rect.w);
    case Prop::kInputRectH: return visit(node.input_rect.rect.h);
    case Prop::kCropRectInit: return visit(node.crop.on);
    case Prop::kCropRectX: return visit(node.crop.rect.x);
    case Prop::kCropRectY: return visit(node.crop.rect.y);
    case Prop::kCropRectW: return visit(node.crop.rect.w);
    case Prop::kCropRectH: return visit(node.crop.rect.h);
    case Prop::kDrawOffX: return visit(node.draw_offset.x);
    case Prop::kDrawOffY: return visit(node.draw_offset.y);
    case Prop::kBlendMode: return visit(node.blend_mode);
    case Prop::kBake: return visit(node.bake);
    case Prop::kAnimTag: return visit(node.tag);
    case Prop::kLoop: return visit(node.playhead.loop);
    // Every node stores a time and a mask, but they count as properties of one kind only. For
    // other kinds visit is not called, and false sends the caller on to the next step.
    case Prop::kTime: return node.kind == ObjectKind::kTimer && visit(node.playhead.time);
    case Prop::kMask: return node.kind == ObjectKind::kParticles && visit(node.mask);
    default: return false;
  }
  // clang-format on
}

// ReadProperty passes the block's Content() and WriteProperty its Edit(). Both must check first
// that the node has a text block.
template <class Content, class Visit>
bool VisitTextField(Content& text, Prop prop, Visit visit) {
  // clang-format off
  switch (prop) {
    case Prop::kText: return visit(text.style.text);
    case Prop::kParam0: return visit(text.params[0]);
    case Prop::kParam1: return visit(text.params[1]);
    case Prop::kParam2: return visit(text.params[2]);
    case Prop::kParam3: return visit(text.params[3]);
    case Prop::kParam4: return visit(text.params[4]);
    case Prop::kFont: return visit(text.style.font);
    case Prop::kFontSize: return visit(text.style.size);
    case Prop::kAlign: return visit(text.style.align);
    case Prop::kVAlign: return visit(text.style.vertical_align);
    case Prop::kWrapWidth: return visit(text.style.wrap_width);
    case Prop::kLineSpacing: return visit(text.style.leading);
    case Prop::kOutline: return visit(text.outline);
    case Prop::kOutlineSize: return visit(text.style.outline_width);
    case Prop::kOutlineR: return visit(text.style.outline_color.r);
    case Prop::kOutlineG: return visit(text.style.outline_color.g);
    case Prop::kOutlineB: return visit(text.style.outline_color.b);
    case Prop::kShadow: return visit(text.shadow);
    case Prop::kShadowX: return visit(text.style.shadow_offset.x);
    case Prop::kShadowY: return visit(text.style.shadow_offset.y);
    case Prop::kMaxLength: return visit(text.max_length);
    default: return false;
  }
  // clang-format on
}

// Flags and integers travel as doubles: a visible node reads 1.0, a hidden one 0.0.
template <class Field>
Value ToValue(const Field& field) {
  if constexpr (std::is_same_v<Field, std::string>) {
    return field;
  } else if constexpr (std::is_enum_v<Field>) {
    return static_cast<int>(field);
  } else {
    return static_cast<double>(field);
  }
}

template <class Field>
bool Assign(Field& field, const Value& value) {
  if constexpr (std::is_same_v<Field, std::string>) {
    field = value.IsText() ? value.Text() : NumberToText(value.Number());
  } else if constexpr (std::is_enum_v<Field>) {
    field = static_cast<Field>(static_cast<int>(value.Number()));
  } else {
    field = static_cast<Field>(value.Number());
  }
  // True means that a field was found, which the visitors pass back; no conversion is refused.
  return true;
}

bool HasFrames(const Node& node) {
  return node.kind == ObjectKind::kAnimation || node.kind == ObjectKind::kVideo;
}

// A break means that this kind lacks the property, which differs from an empty value: an animation
// with no clip chosen reads kAnimFunc as "", a timer reads nothing.
std::optional<Value> ReadDerived(const World& world, const Node& node, Prop prop) {
  switch (prop) {
    case Prop::kDrawW:
      return DrawnSize(world, node).x;
    case Prop::kDrawH:
      return DrawnSize(world, node).y;
    case Prop::kRes:
      return node.res;
    case Prop::kAnimFunc:
      if (node.kind != ObjectKind::kAnimation) break;
      return node.playhead.clip ? node.playhead.clip->name : std::string();
    case Prop::kFrame:
      if (!HasFrames(node)) break;
      return node.playhead.frame;
    case Prop::kPlaying:
      // For particles the system itself answers, not the playhead; without a system the answer is
      // false.
      if (node.kind == ObjectKind::kParticles) return node.particles && node.particles->IsEmitting();
      if (!HasFrames(node) && node.kind != ObjectKind::kTimer) break;
      return node.playhead.playing;
    default:
      break;
  }
  return std::nullopt;
}

// The drawn size has no branch here, so writing it does nothing. kPlaying is passed on for every
// kind.
void WriteDerived(World& world, Node& node, Prop prop, const Value& value) {
  if (prop == Prop::kRes) SetResource(world, node, value.Text());
  if (prop == Prop::kAnimFunc && node.kind == ObjectKind::kAnimation) SelectClip(world, node, value.Text());
  if (prop == Prop::kFrame && HasFrames(node)) SetFrame(node, value.Number());
  if (prop == Prop::kPlaying) SetPlaying(world, node, value.Flag());
}

}  // namespace

std::optional<Value> ReadProperty(const World& world, const Node& node, Prop prop) {
  std::optional<Value> value;
  // The assignment always fills value, so this answers true and the visitor's result tells whether
  // the field exists.
  const auto read = [&value](const auto& field) { return (value = ToValue(field)).has_value(); };
  if (VisitPlainField(node, prop, read) || (node.text && VisitTextField(node.text->Content(), prop, read))) {
    return value;
  }
  return ReadDerived(world, node, prop);
}

void WriteProperty(World& world, Node& node, Prop prop, const Value& value) {
  const auto write = [&value](auto& field) { return Assign(field, value); };
  if (VisitPlainField(node, prop, write)) {
    // Each axis counts separately, so Obj::SetPos adds two. Node::MoveToFieldPos sets the pose
    // directly and adds none.
    if (prop == Prop::kPosX || prop == Prop::kPosY) ++node.position_writes;
    // The field is already assigned, so this tests the new value; switching a node off asks for no
    // recheck.
    if (prop == Prop::kActive && node.active) world.ticker.RecheckFrozen();
    // BackToFront compares sizes only: with three children, a changed z would still leave three
    // entries, in the old order.
    if (prop == Prop::kPosZ && node.parent) node.parent->by_depth.clear();
  } else if (node.text && VisitTextField(node.text->Edit(), prop, write)) {
    if (prop != Prop::kText) return;
    // Each write of kText sets the flag anew, so a text that SetLiteralText made literal becomes a
    // text id again, except in a text edit.
    node.text->Edit().literal = node.kind == ObjectKind::kTextEdit;
    ReportMissingText(world, node);
  } else {
    WriteDerived(world, node, prop, value);
  }
}

}  // namespace sb
