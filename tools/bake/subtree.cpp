#include "tools/bake/subtree.h"

#include <fmt/core.h>

#include "engine/animation/clip.h"
#include "tools/bake/clip_script.h"
#include "tools/bake/object_properties.h"

namespace sb::bake {
namespace {

using enum ObjectKind;

constexpr Rect kWholeField = Rect::Around(kFieldCentre, {kWideFieldWidth, kFieldSize.y});

std::vector<Statement> ReadScript(const Element& element) {
  std::vector<Statement> statements;
  for (const pugi::xml_node metadata : element.node.children("metadata")) {
    for (const pugi::xml_node text : metadata.children()) {
      std::ranges::move(ParseStatements(text.value(), element.file->PlaceOf(text)),
                        std::back_inserter(statements));
    }
  }
  return statements;
}

// The parts below `owner` (-1: all of the list), leaving out those of animations nested in it.
TaggedParts FindTags(const ObjectList& list, int owner) {
  TaggedParts parts;
  std::set<int> open = {owner};
  for (int i = owner + 1; i < list.size(); ++i) {
    const ObjectData& object = list.objects[i];
    if (!open.contains(object.parent)) continue;
    if (object.kind != kAnimation) open.insert(i);
    if (object.tag.empty()) continue;
    const auto [first, added] = parts.try_emplace(object.tag, TaggedPart{object.pose, i});
    if (!added && first->second.rest != object.pose) {
      list.places[i].Fail(fmt::format(
          "the tag \"{}\" is taken by a part that stands elsewhere; a track can list several tags",
          object.tag));
    }
  }
  return parts;
}

// Only the game can measure a text; this is near enough to click on.
Rect RoughTextBox(const TextData& text) {
  constexpr float kLetterWidth = 0.5f;
  constexpr float kLineHeight = 1.3f;
  const Vec2 size{
      text.wrap_width > 0 ? text.wrap_width : text.size * kLetterWidth * static_cast<float>(text.text.size()),
      text.size * kLineHeight};
  return {-size.x * static_cast<float>(text.align) / 2, -size.y * static_cast<float>(text.vertical_align) / 2,
          size.x, size.y};
}

std::optional<Rect> DrawnBounds(const std::vector<ObjectData>& objects, int index) {
  std::optional<Rect> bounds;
  std::vector<Transform> frames;
  for (const ObjectData& object : std::span(objects).subspan(index)) {
    const Pose& pose = object.pose;
    const Transform frame =
        frames.empty() ? Transform{}
                       : frames[object.parent - index] * Transform::Of(pose.pos, pose.scale, pose.angle);
    frames.push_back(frame);
    const auto add = [&](const Rect& area) {
      bounds = frame.Bounds(area).Union(bounds.value_or(frame.Bounds(area)));
    };
    if (object.grid) {
      for (const Vec2 vertex : object.grid->vertices) add({vertex.x, vertex.y});
    } else if (object.picture && !object.particles) {
      add(Rect::Around(object.picture->offset + object.draw_offset, object.picture->size));
    }
  }
  if (bounds) return bounds;
  return objects[index].text ? std::optional(RoughTextBox(*objects[index].text)) : objects[index].crop;
}

// What the part at `index` draws, in its own drawing, particles left out.
std::optional<Rect> PartBounds(const std::vector<ObjectData>& objects, int index) {
  std::optional<Rect> bounds;
  std::vector<Transform> frames;
  for (int i = index; i < static_cast<int>(objects.size()) && (i == index || objects[i].parent >= index);
       ++i) {
    const ObjectData& object = objects[i];
    frames.push_back(i == index ? Transform{}
                                : frames[object.parent - index] *
                                      Transform::Of(object.pose.pos, object.pose.scale, object.pose.angle));
    if (!object.picture || object.particles) continue;
    const Rect area =
        frames.back().Bounds(Rect::Around(object.picture->offset + object.draw_offset, object.picture->size));
    bounds = area.Union(bounds.value_or(area));
  }
  return bounds;
}

// The part of the drawing of a part at `rest` that the camera shows on `screen`.
Rect SeenArea(const Rect& screen, const ShotCamera& camera, const Pose& rest) {
  const Vec2 half = screen.Size() / (2 * camera.zoom);
  const auto local = [&](Vec2 field) {
    return Vec2{(field.x - rest.pos.x) / rest.scale.x, (field.y - rest.pos.y) / rest.scale.y};
  };
  const Vec2 corner = local(camera.centre - half);
  const Vec2 far_corner = local(camera.centre + half);
  return Rect{corner.x, corner.y, far_corner.x - corner.x, far_corner.y - corner.y}.Normalized();
}

// A shot's picture covers the screen all through it: the edges of what a camera shows move one way between
// the two ends of a glide, so looking at the ends is enough. What the picture draws is measured by the
// bounds of its pieces, so this finds a backdrop drawn too small or a camera that pans past its edge.
void CheckShotsCover(const ClipScript& script, const ObjectList& parts, const Rect& screen) {
  constexpr float kSlack = 1;
  for (const ShotFraming& shot : script.shots) {
    const auto part = std::ranges::find(parts.objects, shot.tag, &ObjectData::tag);
    const int index = static_cast<int>(part - parts.objects.begin());
    const std::optional<Rect> drawn = PartBounds(parts.objects, index);
    for (const ShotCamera& camera : {shot.from, shot.to}) {
      const Rect seen = SeenArea(screen, camera, part->pose);
      if (drawn && drawn->x <= seen.x + kSlack && drawn->y <= seen.y + kSlack &&
          drawn->x + drawn->w >= seen.x + seen.w - kSlack && drawn->y + drawn->h >= seen.y + seen.h - kSlack)
        continue;
      const Rect d = drawn.value_or(Rect{});
      shot.place.Fail(fmt::format(
          "the shot of \"{}\" shows {:.0f},{:.0f} to {:.0f},{:.0f} of its picture, which reaches only "
          "{:.0f},{:.0f} to {:.0f},{:.0f}: draw it to cover the wide screen",
          shot.tag, seen.x, seen.y, seen.x + seen.w, seen.y + seen.h, d.x, d.y, d.x + d.w, d.y + d.h));
    }
  }
}

}  // namespace

void AddClips(Attributes& attributes, int index, ObjectList& list) {
  ClipScript script = CompileClips(ReadScript(attributes.element()), FindTags(list, index), std::nullopt);
  ObjectData& animation = list.objects[index];
  animation.clips = std::move(script.clips);
  animation.start_clip = attributes.Text("clip").value_or(script.auto_clip);
  if (animation.start_clip.empty()) return;
  if (FindClip(animation.clips, animation.start_clip) == nullptr)
    attributes.place().Fail(fmt::format("there is no clip \"{}\"", animation.start_clip));
  animation.playing = animation.start_clip == script.auto_clip;
}

void AddCutScene(Attributes& attributes, const Placement& placement, ObjectList parts, ObjectData& video) {
  const Rect screen = video.crop.value_or(placement.from_drawing.Bounds(kWholeField));
  ClipScript script = CompileClips(ReadScript(attributes.element()), FindTags(parts, -1), screen.Centre());
  for (int i = 0; i < parts.size(); ++i) {
    const ObjectKind kind = parts.objects[i].kind;
    if (kind != kSprite && kind != kNode && kind != kParticles)
      parts.places[i].Fail("a video holds only drawings and particles");
  }
  if (script.has_shots) video.crop = screen;
  CheckShotsCover(script, parts, screen);
  video.playing = !script.auto_clip.empty();
  video.video = {std::move(parts.objects), script.clips.empty() ? ClipData{} : std::move(script.clips[0]),
                 std::move(script.subtitles)};
}

bool SettleInput(Attributes& attributes, const Placement& placement, bool holds_taker, int index,
                 std::vector<ObjectData>& objects) {
  ObjectData& object = objects[index];
  const bool bound = object.kind != kTimer && (!object.bindings.empty() || !object.cursor.empty() ||
                                               !object.popup.empty() || object.draggable);
  const std::optional<std::string> rect = attributes.Text("rect");
  if (rect && rect != "auto") {
    object.input_rect = placement.from_drawing.Bounds(ParseRect(*rect, attributes.place()));
  } else if (placement.zone) {
    object.input_rect = placement.from_drawing.Bounds(*placement.zone);
  } else if (rect || ((bound || IsZoneName(object.name)) && !object.picture)) {
    object.input_rect = DrawnBounds(objects, index);
    if (rect && !object.input_rect) attributes.place().Fail("data-rect=\"auto\" needs something drawn");
  }

  const std::optional<bool> stated = attributes.Flag("input");
  const bool takes = bound || holds_taker || object.input_rect || stated == true ||
                     object.kind == kTextEdit || object.name.starts_with("inv_");
  object.input = stated.value_or(!attributes.Text("off") &&
                                 (takes || object.kind == kNode || object.kind == kAnimation));
  return takes;
}

}  // namespace sb::bake
