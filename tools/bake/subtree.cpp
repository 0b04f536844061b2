/*
 * Settles what depends on an object's finished descendants: its clips, a video's contents, and its
 * input flag and rectangle. Clip scripts come from metadata text and are compiled against the
 * tagged parts of the subtree, and a video's shots are then tested against the ink masks of its
 * pictures. The walks need a flat list in which a parent stands before its children, so that one
 * forward pass can build each frame from its parent's. Bounds and ink are measured in the drawing
 * of the object asked about, without its own pose.
 */
#include "tools/bake/subtree.h"

#include <fmt/core.h>

#include "engine/animation/clip.h"
#include "engine/assets/codec.h"
#include "engine/assets/hit_mask.h"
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
      // Each piece of text is parsed with its own place, so an error points into the right piece,
      // and the statements are joined in document order.
      std::ranges::move(ParseStatements(text.value(), element.file->PlaceOf(text)),
                        std::back_inserter(statements));
    }
  }
  return statements;
}

// The parts below `owner` (-1: all of the list), leaving out those of animations nested in it.
TaggedParts FindTags(const ObjectList& list, int owner) {
  TaggedParts parts;
  // Holds the indices whose children count. An object with a parent outside the set is skipped and
  // never added, so everything beneath it drops out as well.
  std::set<int> open = {owner};
  for (int i = owner + 1; i < list.size(); ++i) {
    const ObjectData& object = list.objects[i];
    if (!open.contains(object.parent)) continue;
    // A nested animation can be tagged itself but is not opened, which keeps the tags inside it
    // for its own script.
    if (object.kind != kAnimation) open.insert(i);
    if (object.tag.empty()) continue;
    const auto [first, added] = parts.try_emplace(object.tag, TaggedPart{object.pose, i});
    // Parts may share a tag while their poses are equal; the index of the first one is kept.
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
  // Ten letters at size 20 without wrapping give a box 100 wide and 26 high. Wrapped text takes
  // its wrap width but still the height of one line.
  const Vec2 size{
      text.wrap_width > 0 ? text.wrap_width : text.size * kLetterWidth * static_cast<float>(text.text.size()),
      text.size * kLineHeight};
  // An alignment value of 0 starts the box at the origin, 1 centres it there and 2 ends it there.
  return {-size.x * static_cast<float>(text.align) / 2, -size.y * static_cast<float>(text.vertical_align) / 2,
          size.x, size.y};
}

// Everything from `index` to the end of the list must belong to that object, since parents are
// looked up in `frames` by their distance from it. So this has to run before any later sibling is
// appended.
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
      // The first area is joined with itself, so the bounds do not start from an empty box at the
      // origin.
      bounds = frame.Bounds(area).Union(bounds.value_or(frame.Bounds(area)));
    };
    if (object.grid) {
      for (const Vec2 vertex : object.grid->vertices) add({vertex.x, vertex.y});
    } else if (object.picture && !object.particles) {
      add(Rect::Around(object.picture->offset + object.draw_offset, object.picture->size));
    }
  }
  // Text counts only when it belongs to the object itself and nothing is drawn in the subtree;
  // failing that, its crop is the answer, which may be empty.
  if (bounds) return bounds;
  return objects[index].text ? std::optional(RoughTextBox(*objects[index].text)) : objects[index].crop;
}

// Where the part at `index` draws ink, in its own drawing: each picture of it, the map from the part's
// drawing to that picture's own top-left-to-bottom-right square, and the mask of its ink.
struct InkedPicture {
  Transform to_picture;
  HitMask mask;
};

std::vector<InkedPicture> InkOf(const std::vector<ObjectData>& objects, int index,
                                const PictureStore& store) {
  std::vector<InkedPicture> inked;
  std::vector<Transform> frames;
  // Unlike in DrawnBounds, siblings may follow the part here: the first object whose parent stands
  // before `index` ends the subtree.
  for (int i = index; i < static_cast<int>(objects.size()) && (i == index || objects[i].parent >= index);
       ++i) {
    const ObjectData& object = objects[i];
    frames.push_back(i == index ? Transform{}
                                : frames[object.parent - index] *
                                      Transform::Of(object.pose.pos, object.pose.scale, object.pose.angle));
    // The frame is already stored by now, since skipping it would shift the frames of all later
    // objects.
    if (!object.picture || object.particles) continue;
    const PictureData& picture = *object.picture;
    std::optional<HitMask> mask;
    if (const auto bytes = ReadFile(store.CachedFile(picture.file + std::string(kMaskExtension))))
      mask = Decode<HitMask>(*bytes);
    // A picture without a readable mask adds no ink, so a shot that relies on it alone fails the
    // cover check.
    if (!mask) continue;
    // A 200 by 100 picture centred on the origin has its corner at -100,-50, and the inverse map
    // takes the point 0,0 to 0.5,0.5 in the mask's square.
    const Vec2 corner = picture.offset + object.draw_offset - picture.size / 2;
    const Transform square{picture.size.x, 0, 0, picture.size.y, corner.x, corner.y};
    inked.push_back({(frames.back() * square).Inverse(), std::move(*mask)});
  }
  return inked;
}

// A shot's picture covers the screen all through it. The camera glides from one end to the other, so the
// screen is looked at through the glide, at points all over it, in the masks of the pictures' ink.
void CheckShotsCover(const ClipScript& script, const ObjectList& parts, const Rect& screen,
                     const PictureStore& store) {
  constexpr int kMoments = 8;
  constexpr int kPoints = 16;  // Across and down the screen.
  constexpr float kSlack = 2;
  // The points stay two units inside the screen, so a picture that ends right at its edge still
  // passes.
  const Rect inner{screen.x + kSlack, screen.y + kSlack, screen.w - 2 * kSlack, screen.h - 2 * kSlack};
  for (const ShotFraming& shot : script.shots) {
    const auto part = std::ranges::find(parts.objects, shot.tag, &ObjectData::tag);
    if (part == parts.objects.end()) continue;
    const std::vector<InkedPicture> ink =
        InkOf(parts.objects, static_cast<int>(part - parts.objects.begin()), store);
    const Pose& rest = part->pose;
    for (int moment = 0; moment <= kMoments; ++moment) {
      const float share = static_cast<float>(moment) / kMoments;
      const float zoom = std::lerp(shot.from.zoom, shot.to.zoom, share);
      // The part's position glides, not the camera's centre. With the part at 0, going from centre
      // 100 at zoom 1 to centre 200 at zoom 2 moves it from -100 to -400 off the screen's centre,
      // so halfway it is at -250, where a gliding centre would give -225.
      const Vec2 pos = Lerp(screen.Centre() + (rest.pos - shot.from.centre) * shot.from.zoom,
                            screen.Centre() + (rest.pos - shot.to.centre) * shot.to.zoom, share);
      for (int row = 0; row <= kPoints; ++row) {
        for (int column = 0; column <= kPoints; ++column) {
          const Vec2 on_screen{inner.x + inner.w * static_cast<float>(column) / kPoints,
                               inner.y + inner.h * static_cast<float>(row) / kPoints};
          // Undoes the part's placement on the screen to find which point of its drawing shows
          // here.
          const Vec2 drawn{(on_screen.x - pos.x) / (rest.scale.x * zoom),
                           (on_screen.y - pos.y) / (rest.scale.y * zoom)};
          const auto covers = [&](const InkedPicture& picture) {
            return picture.mask.Covers(picture.to_picture.Apply(drawn));
          };
          if (std::ranges::any_of(ink, covers)) continue;
          shot.place.Fail(
              fmt::format("at {:.0f}% of the shot of \"{}\" the screen's {:.0f},{:.0f} shows its picture's "
                          "{:.0f},{:.0f}, "
                          "where nothing is drawn: draw it to cover the wide screen",
                          share * 100, shot.tag, on_screen.x, on_screen.y, drawn.x, drawn.y));
        }
      }
    }
  }
}

}  // namespace

void AddClips(Attributes& attributes, int index, ObjectList& list) {
  // The descendants must be in the list by now, or their tags would be unknown to the script.
  ClipScript script = CompileClips(ReadScript(attributes.element()), FindTags(list, index), std::nullopt);
  ObjectData& animation = list.objects[index];
  animation.clips = std::move(script.clips);
  animation.start_clip = attributes.Text("clip").value_or(script.auto_clip);
  if (animation.start_clip.empty()) return;
  if (FindClip(animation.clips, animation.start_clip) == nullptr)
    attributes.place().Fail(fmt::format("there is no clip \"{}\"", animation.start_clip));
  // Only the script's automatic clip plays from the start. If that is "idle" and the attribute
  // names "open", the animation starts on "open" without playing.
  animation.playing = animation.start_clip == script.auto_clip;
}

void AddCutScene(Attributes& attributes, const Placement& placement, ObjectList parts, ObjectData& video,
                 const PictureStore& pictures) {
  // Without a crop, the screen is the whole wide field brought into the video's own drawing.
  const Rect screen = video.crop.value_or(placement.from_drawing.Bounds(kWholeField));
  ClipScript script = CompileClips(ReadScript(attributes.element()), FindTags(parts, -1), screen.Centre());
  for (int i = 0; i < parts.size(); ++i) {
    const ObjectKind kind = parts.objects[i].kind;
    if (kind != kSprite && kind != kNode && kind != kParticles)
      parts.places[i].Fail("a video holds only drawings and particles");
  }
  if (script.has_shots) video.crop = screen;
  // A film cropped to a window of its own, such as a dial in a close-up, frames itself.
  if (screen.w >= kWideFieldWidth) CheckShotsCover(script, parts, screen, pictures);
  video.playing = !script.auto_clip.empty();
  // Only the first clip is kept, and a script without clips leaves an empty one. The parts are
  // moved out last because the checks above still read them.
  video.video = {std::move(parts.objects), script.clips.empty() ? ClipData{} : std::move(script.clips[0]),
                 std::move(script.subtitles)};
}

bool SettleInput(Attributes& attributes, const Placement& placement, bool holds_taker, int index,
                 std::vector<ObjectData>& objects) {
  ObjectData& object = objects[index];
  const bool bound = object.kind != kTimer && (!object.bindings.empty() || !object.cursor.empty() ||
                                               !object.popup.empty() || object.draggable);
  const std::optional<std::string> rect = attributes.Text("rect");
  // A stated rectangle wins over the placement's zone, but "auto" gives way to the zone and is
  // measured only without one.
  if (rect && rect != "auto") {
    object.input_rect = placement.from_drawing.Bounds(ParseRect(*rect, attributes.place()));
  } else if (placement.zone) {
    object.input_rect = placement.from_drawing.Bounds(*placement.zone);
  } else if (rect || ((bound || IsZoneName(object.name)) && !object.picture)) {
    object.input_rect = DrawnBounds(objects, index);
    if (rect && !object.input_rect) attributes.place().Fail("data-rect=\"auto\" needs something drawn");
  }

  const std::optional<bool> stated = attributes.Flag("input");
  // This reads the rectangle settled above, so it must come after it.
  const bool takes = bound || holds_taker || object.input_rect || stated == true ||
                     object.kind == kTextEdit || object.name.starts_with("inv_");
  // A stated flag decides outright, while "off" only turns the default off. Plain nodes and
  // animations get the flag without counting as takers, and a bound object whose flag is stated
  // false still answers true.
  object.input = stated.value_or(!attributes.Text("off") &&
                                 (takes || object.kind == kNode || object.kind == kAnimation));
  return takes;
}

}  // namespace sb::bake
